#pragma once

namespace engine {
class Application;
class Transform;
}  // namespace engine

namespace wendrimar {

class GameplayManager;
class MobileRigBtnsRefs;

// The two lights as every gameplay scene carries them: their buttons on the touch interface and
// the lights the player holds.
//
//   <rig>/FlashlightCadre       the flashlight's frame, shown from the start
//   +-- Icon (image), Fill (image), Count ("x0"), RefillBtn (opens the refill panel), InteractBtn
//   <rig>/LighterCadre          the same for the lighter
//   <canvas>/FlashlightCadreRefillPanel, <canvas>/LighterCadreRefillPanel   hidden
//   <camera>/Flashlight (light), <camera>/Lighter, <camera>/Lighter Point Light (light)
class LightPowerTemplate {
public:
    static constexpr const char* kFlashlightCadreName = "FlashlightCadre";
    static constexpr const char* kLighterCadreName = "LighterCadre";
    static constexpr const char* kRefillPanelSuffix = "RefillPanel";
    static constexpr const char* kPlayerFlashlightName = "Flashlight";
    static constexpr const char* kPlayerLighterName = "Lighter";
    static constexpr const char* kLighterPointLightName = "Lighter Point Light";

    // Both frames under `rig`, their refill panels under `canvas`, and the references in `refs`.
    static void BuildButtons(engine::Application& app, engine::Transform& rig,
                             engine::Transform& canvas, MobileRigBtnsRefs& refs);
    // The held lights under the player's camera, handed to the run manager.
    static void BuildPlayerLights(engine::Application& app, engine::Transform& camera,
                                  GameplayManager& manager);
};

}  // namespace wendrimar
