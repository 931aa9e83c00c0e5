// Scene loads: the old scene's objects leave (persistent ones stay), the new one is built.
#include "engine/objects/application.h"

#include "engine/files/file_store.h"
#include "engine/navigation/navigation_system.h"
#include "engine/objects/scene_manager.h"

namespace engine {

void Application::ApplySceneLoad() {
    std::optional<int> index = scenes_->TakePending();
    if (!index) return;
    // No wait for the writes still pending: every read sees them already, so the new scene
    // starts from the files as the last one left them.
    UnloadSceneObjects();
    const SceneManager::Builder builder = scenes_->BeginLoad(*index);
    const SceneInfo& scene = scenes_->GetActiveScene();
    trace_.Record("scene", "loaded \"" + scene.name + "\"",
                  {{"scene", scene.name}, {"buildIndex", std::to_string(*index)}});
    buildSceneHandle_ = scene.handle;
    BeginBuild();
    try {
        builder(*this);
    } catch (const std::exception& e) {
        log_.Error("Building scene '" + scene.name + "' failed: " + e.what());
    }
    EndBuild();
    buildSceneHandle_ = 0;
    navigation_->Rebuild();  // the new level, rooms switched off included
}

void Application::UnloadSceneObjects() {
    for (auto& go : objects_)
        if (go->transform().parent() == nullptr && go->sceneHandle_ != kPersistentSceneHandle &&
            !go->destroying_) {
            MarkDestroying(*go);
            destroyQueue_.push_back(Ref<Object>(go.get()));
        }
    ProcessDestroys();
}

void Application::DontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.transform().root().gameObject();
    if (&root != &object)
        log_.Warning("DontDestroyOnLoad only works for root game objects; keeping '" + root.name() +
                     "' instead");
    root.sceneHandle_ = kPersistentSceneHandle;
}

}  // namespace engine
