#pragma once

namespace engine {
class Application;
class GameObject;
class Transform;
}  // namespace engine

namespace wendrimar {

class SettingsPopUpManager;

// The settings pop-up both the menu and the hotel carry: a panel, built hidden, holding the
// pop-up with its three whole-number sliders (look sensitivities 10 to 300, quality 30 to 100),
// their value texts and a close button. Opening it is showing the panel.
//
//   SettingsPanel/SettingsPopUp/{HorizontalSensitivitySlider, HorizontalSensitivityText,
//                                VerticalSensitivitySlider, VerticalSensitivityText,
//                                GraphicsQualitySlider, GraphicsQualityText, CloseBtn,
//                                PrivacyOptions/PrivacyOptionsBtn, PrivacyPolicyBtn}
struct SettingsPopUpTemplate {
    static constexpr const char* kPanelName = "SettingsPanel";
    static constexpr float kMinSensitivity = 10.0f;
    static constexpr float kMaxSensitivity = 300.0f;
    static constexpr float kMinQuality = 30.0f;
    static constexpr float kMaxQuality = 100.0f;

    // Builds the panel under `parent` and returns the pop-up on it.
    static SettingsPopUpManager& Build(engine::Application& app, engine::Transform* parent);
    // The panel the pop-up sits in.
    static engine::GameObject& PanelOf(SettingsPopUpManager& popUp);
};

}  // namespace wendrimar
