#pragma once

#include <string_view>

#include "engine/objects/component.h"
#include "engine/objects/ref.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace wendrimar {

// The settings pop-up of the menu and of a run: the horizontal and vertical look sensitivities
// and a graphics quality that is the render scale, in percent of the device's first-run screen
// size. Each value is stored at once as whole-number text; the look values go to the player
// controller and the render scale to the screen. The pop-up sits in a panel: opening is
// activating the panel, and while the pop-up is enabled the game stands still (time scale 0).
// In a run it is opened through OnPlayerClickedSettingsBtnInGame, which also mutes everything.
class SettingsPopUpManager final : public engine::Component {
public:
    static constexpr float DefaultXRotSensitivity = 75.0f;  // vertical look (about X)
    static constexpr float DefaultYRotSensitivity = 85.0f;  // horizontal look (about Y)
    static constexpr float DefaultGraphicsQuality = 70.0f;  // render scale, percent

    static constexpr const char* kYRotKey = "last_Saved_Y_Rot";
    static constexpr const char* kXRotKey = "last_Saved_X_Rot";
    static constexpr const char* kQualityKey = "last_Saved_Quality";
    static constexpr const char* kOriginalWidthKey = "originalPhone_width";
    static constexpr const char* kOriginalHeightKey = "originalPhone_height";

    // Set by the scene.
    engine::Ref<engine::Slider> horizontalSensitivitySlider;
    engine::Ref<engine::Slider> verticalSensitivitySlider;
    engine::Ref<engine::Slider> graphicsQualitySlider;
    engine::Ref<engine::Text> horizontalSensiTextSpot;
    engine::Ref<engine::Text> verticalSensiTextSpot;
    engine::Ref<engine::Text> graphicsQualityTextSpot;

    // --- Lifecycle -------------------------------------------------------------------------------
    void OnEnable() override;
    void OnDisable() override;

    // --- Settings --------------------------------------------------------------------------------
    // Seeds or loads every key, puts the values on the sliders and texts, applies the resolution.
    void MakeTheDefaultChecks();
    void SetUpRenderingResolution();

    // --- Scene bindings --------------------------------------------------------------------------
    void OnHorizontalSliderValueChange();
    void OnVerticalSliderValueChange();
    void OnGraphicsQualitySliderValueChanged();
    void OnPlayerClickedSettingsBtnInGame();
    void OnPlayerCloseSettingsPopBtnClick();
    void CloseAndResume();
    void CloseSettingsPanel();

    // Whether this pop-up muted the game and has not given the sound back yet.
    bool MutedTheGame() const { return mutedTheGame; }

private:
    // The stored value of a setting, or its default (stored again) when it is missing or its
    // text does not read as a number.
    float ReadSetting(std::string_view key, float defaultValue);
    void StoreSetting(std::string_view key, float value);
    // The store holds what the slider shows, once the slider has taken the stored value.
    void KeepStoredAsShown(std::string_view key, const engine::Ref<engine::Slider>& slider);
    void ShowValue(const engine::Ref<engine::Text>& text, const engine::Ref<engine::Slider>& slider);
    void RefreshPlayerSensitivity();
    void SetMute(bool mute);
    void DeactivatePanel();

    bool mutedTheGame = false;
};

}  // namespace wendrimar
