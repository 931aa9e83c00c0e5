#pragma once

namespace engine {
class Application;
}  // namespace engine

namespace wendrimar {

class MobileRigBtnsRefs;
class PlayerMoveController;

// The player of a run: the first-person player with the game's sounds, its stamina shown on the
// touch interface's run power slider, and on its camera the main camera, the interaction
// controller that prompts on the touch interface and the click it plays. At the scene's root,
// at the origin; the scene puts it where the run starts.
class RunPlayerTemplate {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";
    // A first-person camera sits inside the player's capsule: with the usual 0.3 m near plane the
    // look ray would start at the face of a door the player leans on and miss it.
    static constexpr float kFirstPersonNearPlane = 0.05f;

    static PlayerMoveController& Build(engine::Application& app, MobileRigBtnsRefs& rig);
};

}  // namespace wendrimar
