/*
 * Keeps the registered scenes in a vector whose positions are the build indices, and turns a load
 * request into one pending index. The public load calls check their input, log an error when it
 * fails and otherwise go through Request; TakePending then empties the slot, and BeginLoad
 * switches the active scene.
 */
#include "engine/objects/scene_manager.h"

#include "engine/diagnostics/log.h"

namespace engine {

void SceneManager::Register(std::string name, Builder builder) {
    scenes_.push_back({std::move(name), std::move(builder)});
}

int SceneManager::BuildIndexOf(std::string_view name) const {
    // With two scenes of one name the earlier registration is found; the later one is reachable by
    // index only.
    for (std::size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].name == name) return static_cast<int>(i);
    return -1;
}

void SceneManager::LoadScene(std::string_view name) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        log_.Error("Scene '" + std::string(name) +
                   "' couldn't be loaded because it has not been added to the build settings");
        return;
    }
    Request(index);
}

void SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        log_.Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it has not been added to the build settings");
        return;
    }
    Request(buildIndex);
}

void SceneManager::ReloadActiveScene() {
    if (!active_.IsValid()) {
        log_.Error("There is no active scene to reload");
        return;
    }
    Request(active_.buildIndex);
}

void SceneManager::Request(int buildIndex) {
    // Dropped without a log: after LoadScene(1) and LoadScene(2), scene 1 loads.
    if (pending_) return;
    pending_ = buildIndex;
}

std::optional<int> SceneManager::TakePending() {
    auto p = pending_;
    pending_.reset();
    return p;
}

SceneManager::Builder SceneManager::BeginLoad(int buildIndex) {
    const Entry& entry = scenes_.at(static_cast<std::size_t>(buildIndex));
    active_ = {entry.name, buildIndex, nextHandle_++};
    return entry.builder;
}

}  // namespace engine
