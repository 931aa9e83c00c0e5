#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/objects/application.h"
#include "engine/objects/scene_manager.h"

namespace engine::testing {

inline constexpr double kFrame = 1.0 / 50.0;  // one fixed step per frame

// Records the lifecycle calls it gets into a shared journal, tagged with its label.
class Recorder : public Component {
public:
    std::vector<std::string>* journal = nullptr;
    std::string label;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Note(const std::string& what) {
        if (journal != nullptr) journal->push_back(label + "." + what);
    }
};

// Builds a scene with one object per label, each with a Recorder, and loads it.
inline void RegisterRecorderScene(Application& app, const std::string& sceneName,
                                  std::vector<std::string> labels,
                                  std::vector<std::string>* journal) {
    app.scenes().Register(sceneName, [labels, journal](Application& a) {
        for (const auto& label : labels) {
            auto& r = a.CreateGameObject(label).AddComponent<Recorder>();
            r.journal = journal;
            r.label = label;
        }
    });
}

}  // namespace engine::testing
