#pragma once

#include <functional>

#include "engine/objects/component.h"

namespace engine {
class Application;
}

namespace wendrimar {

// The start-up that waits for consent: once per run, on the first entry into the menu scene, it
// starts the menu flow and the remote metadata check, starts both analytics services, sends the
// first-run events once per installation and "App_Started" on every run.
//
// A persistent single instance: the menu scene's later copies destroy themselves.
class AfterConsentsSystemsInitializers : public engine::Component {
public:
    static constexpr const char* kMenuFromGameplayPrefKey = "PrefMenuFromGameplay";
    static constexpr const char* kUniqueUserPrefKey = "Unique_User_recorded";

    bool SystemsHaveBeenInitialized = false;
    // What the start-up starts in the layers above it, wired by the scene: the main menu's flow
    // and the remote metadata check. Each answers whether a live instance was there to start;
    // one left empty counts as none.
    std::function<bool()> startMainMenuFlow;
    std::function<bool()> startCheckingForMetaData;

    static AfterConsentsSystemsInitializers* Instance(engine::Application& app);

    void Awake() override;
    void Start() override;
};

}  // namespace wendrimar
