#pragma once

namespace engine {
class Application;
class Transform;
}  // namespace engine

namespace wendrimar {

class MobileRigBtnsRefs;

// The touch interface of a run, with every reference the HUD holds; every gameplay scene builds
// it here, so that a reference added to the HUD is wired once for all of them.
//
//   <canvas>/MobileRig             MobileRigBtnsRefs
//   +-- Joystick, LookPad, CenterCircle, UseBtn (hidden), HelpingDescription, JumpBtn (hidden),
//       SprintBtn, SettingsBtn, CoinsCounter ("0"), RunPowerSlider (full, not interactable),
//       the light frames, the wand frame, KeyCubeHelpCadre (hidden)
//   <canvas>/DoorLockedPanel       hidden; +-- OpenDoorNowBtn
//   <canvas>/CheckpointText        hidden
class TouchInterfaceTemplate {
public:
    static constexpr const char* kRigName = "MobileRig";
    static constexpr const char* kRunPowerSliderName = "RunPowerSlider";
    static constexpr const char* kCoinsCounterName = "CoinsCounter";
    static constexpr const char* kDoorLockedPanelName = "DoorLockedPanel";
    static constexpr const char* kOpenDoorNowButtonName = "OpenDoorNowBtn";
    static constexpr const char* kCheckpointTextName = "CheckpointText";

    static MobileRigBtnsRefs& Build(engine::Application& app, engine::Transform& canvas);
};

}  // namespace wendrimar
