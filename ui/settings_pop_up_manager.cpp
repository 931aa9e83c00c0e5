#include "ui/settings_pop_up_manager.h"

#include "engine/files/number_format.h"
#include "engine/files/preferences.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"
#include "engine/widgets/screen.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/player_move_controller.h"
#include "startup/mediation_ads_manager.h"

namespace wendrimar {

// ---------------------------------------------------------------------------------------------
// Lifecycle

void SettingsPopUpManager::OnEnable() {
    MakeTheDefaultChecks();
    App().SetTimeScale(0.0f);
}

void SettingsPopUpManager::OnDisable() {
    App().SetTimeScale(1.0f);
    // However the pop-up goes away (its close button, another control, the panel switched off),
    // the sound it took comes back with it.
    if (mutedTheGame) SetMute(false);
}

// ---------------------------------------------------------------------------------------------
// Settings

void SettingsPopUpManager::MakeTheDefaultChecks() {
    engine::Preferences& prefs = App().prefs();
    engine::Slider* horizontal = horizontalSensitivitySlider.Get();
    engine::Slider* vertical = verticalSensitivitySlider.Get();

    float horizontalValue = DefaultYRotSensitivity;
    float verticalValue = DefaultXRotSensitivity;
    if (prefs.HasKey(kXRotKey) && prefs.HasKey(kYRotKey)) {
        horizontalValue = ReadSetting(kYRotKey, DefaultYRotSensitivity);
        verticalValue = ReadSetting(kXRotKey, DefaultXRotSensitivity);
    } else {
        // One without the other is a half-written pair: both start again from the defaults.
        StoreSetting(kXRotKey, DefaultXRotSensitivity);
        StoreSetting(kYRotKey, DefaultYRotSensitivity);
    }
    if (horizontal != nullptr) horizontal->SetValue(horizontalValue);
    ShowValue(horizontalSensiTextSpot, horizontalSensitivitySlider);
    if (vertical != nullptr) vertical->SetValue(verticalValue);
    ShowValue(verticalSensiTextSpot, verticalSensitivitySlider);
    KeepStoredAsShown(kYRotKey, horizontalSensitivitySlider);
    KeepStoredAsShown(kXRotKey, verticalSensitivitySlider);

    // The render scale is a share of the size the device had on the first run, kept for good.
    if (!prefs.HasKey(kOriginalWidthKey) || !prefs.HasKey(kOriginalHeightKey)) {
        engine::Screen screen(App());
        prefs.SetInt(kOriginalWidthKey, screen.width());
        prefs.SetInt(kOriginalHeightKey, screen.height());
    }

    const float quality = ReadSetting(kQualityKey, DefaultGraphicsQuality);
    if (engine::Slider* slider = graphicsQualitySlider.Get()) slider->SetValue(quality);
    ShowValue(graphicsQualityTextSpot, graphicsQualitySlider);
    KeepStoredAsShown(kQualityKey, graphicsQualitySlider);

    SetUpRenderingResolution();
}

void SettingsPopUpManager::SetUpRenderingResolution() {
    engine::Slider* slider = graphicsQualitySlider.Get();
    if (slider == nullptr) return;
    engine::Screen screen(App());
    engine::Preferences& prefs = App().prefs();
    const int width = prefs.GetInt(kOriginalWidthKey, screen.width());
    const int height = prefs.GetInt(kOriginalHeightKey, screen.height());
    // In single precision on purpose: 70 % of 1080 comes out at 756 this way, as players of the
    // game have always had it, where double precision truncates to 755.
    const float scale = slider->value() / 100.0f;
    const float scaledWidth = scale * static_cast<float>(width);
    const float scaledHeight = scale * static_cast<float>(height);
    screen.SetResolution(static_cast<int>(scaledWidth), static_cast<int>(scaledHeight),
                         engine::FullScreenMode::FullScreenWindow);
}

// ---------------------------------------------------------------------------------------------
// Scene bindings

void SettingsPopUpManager::OnHorizontalSliderValueChange() {
    ShowValue(horizontalSensiTextSpot, horizontalSensitivitySlider);
    if (engine::Slider* slider = horizontalSensitivitySlider.Get()) StoreSetting(kYRotKey, slider->value());
    RefreshPlayerSensitivity();
}

void SettingsPopUpManager::OnVerticalSliderValueChange() {
    ShowValue(verticalSensiTextSpot, verticalSensitivitySlider);
    if (engine::Slider* slider = verticalSensitivitySlider.Get()) StoreSetting(kXRotKey, slider->value());
    RefreshPlayerSensitivity();
}

void SettingsPopUpManager::OnGraphicsQualitySliderValueChanged() {
    ShowValue(graphicsQualityTextSpot, graphicsQualitySlider);
    if (engine::Slider* slider = graphicsQualitySlider.Get()) StoreSetting(kQualityKey, slider->value());
    SetUpRenderingResolution();
}

void SettingsPopUpManager::OnPlayerClickedSettingsBtnInGame() {
    App().SetTimeScale(0.0f);
    SetMute(true);
}

void SettingsPopUpManager::OnPlayerCloseSettingsPopBtnClick() {
    engine::Ref<SettingsPopUpManager> self(*this);
    auto close = [self] {
        if (SettingsPopUpManager* popUp = self.Get()) popUp->CloseAndResume();
    };
    if (MediationAdsManager* ads = MediationAdsManager::Instance(App()))
        ads->ShowInterstitialsAds(close);
    else
        close();
}

void SettingsPopUpManager::CloseAndResume() {
    SetMute(false);
    App().SetTimeScale(1.0f);
    DeactivatePanel();
}

void SettingsPopUpManager::CloseSettingsPanel() { DeactivatePanel(); }

// ---------------------------------------------------------------------------------------------
// Steps

float SettingsPopUpManager::ReadSetting(std::string_view key, float defaultValue) {
    engine::Preferences& prefs = App().prefs();
    float value = 0.0f;
    if (prefs.HasKey(key) && engine::ParseFloat(prefs.GetString(key), value)) return value;
    if (prefs.HasKey(key))
        App().log().Warning("setting \"" + std::string(key) + "\" does not read as a number; " +
                            "it goes back to " + engine::FormatWhole(defaultValue));
    StoreSetting(key, defaultValue);
    return defaultValue;
}

void SettingsPopUpManager::StoreSetting(std::string_view key, float value) {
    App().prefs().SetString(key, engine::FormatWhole(value));
}

void SettingsPopUpManager::KeepStoredAsShown(std::string_view key,
                                             const engine::Ref<engine::Slider>& slider) {
    // A slider only reports a move, so a stored value it had to clamp or round while already
    // standing there would stay in the store, and the player controller, which reads the store,
    // would look at a speed the pop-up does not show.
    const engine::Slider* source = slider.Get();
    if (source == nullptr) return;
    const std::string shown = engine::FormatWhole(source->value());
    if (App().prefs().GetString(key) != shown) App().prefs().SetString(key, shown);
}

void SettingsPopUpManager::ShowValue(const engine::Ref<engine::Text>& text,
                                     const engine::Ref<engine::Slider>& slider) {
    engine::Text* spot = text.Get();
    engine::Slider* source = slider.Get();
    if (spot != nullptr && source != nullptr) spot->SetText(engine::FormatWhole(source->value()));
}

void SettingsPopUpManager::RefreshPlayerSensitivity() {
    if (PlayerMoveController* player = PlayerMoveController::Instance(App()))
        player->UpdateInputSensitivityData();
}

void SettingsPopUpManager::SetMute(bool mute) {
    // The menu has no run manager: there the pop-up pauses without muting.
    if (GameplayManager* manager = GameplayManager::Instance(App())) {
        manager->ControlMasterVolumeState(mute);
        mutedTheGame = mute;
    }
}

void SettingsPopUpManager::DeactivatePanel() {
    engine::Transform* parent = transform().parent();
    engine::GameObject& panel = parent != nullptr ? parent->gameObject() : gameObject();
    panel.SetActive(false);
}

}  // namespace wendrimar
