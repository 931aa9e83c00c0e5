#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Application;
class Log;

struct SceneInfo {
    std::string name;
    int buildIndex = -1;
    int handle = 0;  // a new value for each load, so a reload is a different scene life
    bool IsValid() const { return buildIndex >= 0; }
};

// The scenes of the build, by name and build index (the order of registration), and the one
// pending load of this frame. The frame applies the load at its very end.
class SceneManager {
public:
    using Builder = std::function<void(Application&)>;

    explicit SceneManager(Log& log) : log_(log) {}

    void Register(std::string name, Builder builder);
    int sceneCountInBuildSettings() const { return static_cast<int>(scenes_.size()); }
    int BuildIndexOf(std::string_view name) const;

    // The first request of a frame wins; an unknown scene is logged and ignored.
    void LoadScene(std::string_view name);
    void LoadScene(int buildIndex);
    void ReloadActiveScene();

    const SceneInfo& GetActiveScene() const { return active_; }
    bool HasPendingLoad() const { return pending_.has_value(); }

    // For the frame's last step: the load requested this frame, if any, taken so that the next
    // frame starts with none.
    std::optional<int> TakePending();
    // Makes the scene at `buildIndex` (a valid index) the active one, as a new scene life, and
    // returns (a copy of) the builder that fills it: a build may register more scenes. Called once the old scene's objects are gone, so that
    // their OnDestroy still sees the old scene active.
    Builder BeginLoad(int buildIndex);

private:
    struct Entry {
        std::string name;
        Builder builder;
    };
    void Request(int buildIndex);

    Log& log_;
    std::vector<Entry> scenes_;
    std::optional<int> pending_;
    SceneInfo active_;
    int nextHandle_ = 1;
};

}  // namespace engine
