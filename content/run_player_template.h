#pragma once

namespace engine {
class Application;
}  // namespace engine

namespace wendrimar {

class MobileRigBtnsRefs;
class PlayerMoveController;

// The player of a run: the first-person player with the game's sounds and its stamina shown on
// the touch interface's run power slider, at the scene's root, at the origin (the scene puts it
// where the run starts). Its camera's tools come apart: the main camera, the interaction
// controller that prompts on the touch interface and the click it plays; a test scene that
// aims a camera of its own leaves them out.
class RunPlayerTemplate {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";
    // A first-person camera sits inside the player's capsule: with the usual 0.3 m near plane the
    // look ray would start at the face of a door the player leans on and miss it.
    static constexpr float kFirstPersonNearPlane = 0.05f;

    static PlayerMoveController& Build(engine::Application& app, MobileRigBtnsRefs& rig);
    static void AddCameraTools(PlayerMoveController& player, MobileRigBtnsRefs& rig);
};

}  // namespace wendrimar
