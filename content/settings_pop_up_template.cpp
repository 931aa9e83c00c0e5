/*
 * Makes the settings panel with its slider rows and buttons and ties each slider to the pop-up
 * method that handles it. SettingRow writes the widgets straight into the pop-up's own fields,
 * which it receives by reference. Build returns the pop-up, and PanelOf climbs from it to the
 * panel that is shown or hidden.
 */
#include "content/settings_pop_up_template.h"

#include "content/privacy_widgets.h"
#include "content/widgets.h"
#include "engine/objects/application.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "ui/settings_pop_up_manager.h"

namespace wendrimar {

namespace {

using engine::Ref;

// A slider and the text beside it, the slider telling the pop-up of each move.
void SettingRow(engine::Application& app, engine::Transform* parent, SettingsPopUpManager& popUp,
                const std::string& name, float minValue, float maxValue,
                Ref<engine::Slider>& slider, Ref<engine::Text>& text,
                void (SettingsPopUpManager::*onChange)()) {
    // The slider is given its starting value inside this call, before the listener below exists,
    // so building a row does not call the pop-up's handler.
    engine::Slider& widget = widgets::Slider(app, parent, name + "Slider", minValue, maxValue, true);
    slider = Ref<engine::Slider>(widget);
    text = Ref<engine::Text>(widgets::Text(app, parent, name + "Text"));
    Ref<SettingsPopUpManager> target(popUp);
    // The listener holds a Ref and not the bare pop-up, so a move that comes after the pop-up is
    // gone does nothing. The new value is not passed on, as the handlers take no argument.
    widget.onValueChanged.AddListener(popUp, [target, onChange](float) {
        if (SettingsPopUpManager* p = target.Get()) (p->*onChange)();
    });
}

}  // namespace

SettingsPopUpManager& SettingsPopUpTemplate::Build(engine::Application& app,
                                                   engine::Transform* parent) {
    engine::GameObject& panel = widgets::Panel(app, parent, kPanelName, false);
    engine::GameObject& popUpObj = app.CreateGameObject("SettingsPopUp", &panel.transform());
    auto& popUp = popUpObj.AddComponent<SettingsPopUpManager>();
    engine::Transform* t = &popUpObj.transform();
    SettingRow(app, t, popUp, "HorizontalSensitivity", kMinSensitivity, kMaxSensitivity,
               popUp.horizontalSensitivitySlider, popUp.horizontalSensiTextSpot,
               &SettingsPopUpManager::OnHorizontalSliderValueChange);
    SettingRow(app, t, popUp, "VerticalSensitivity", kMinSensitivity, kMaxSensitivity,
               popUp.verticalSensitivitySlider, popUp.verticalSensiTextSpot,
               &SettingsPopUpManager::OnVerticalSliderValueChange);
    SettingRow(app, t, popUp, "GraphicsQuality", kMinQuality, kMaxQuality, popUp.graphicsQualitySlider,
               popUp.graphicsQualityTextSpot, &SettingsPopUpManager::OnGraphicsQualitySliderValueChanged);
    engine::Button& close = widgets::Button(app, t, "CloseBtn");
    close.onClick.AddListener(popUp, &SettingsPopUpManager::OnPlayerCloseSettingsPopBtnClick);
    PrivacyWidgets::AddButtons(app, t);
    return popUp;
}

// A pop-up without a parent answers with its own object, so the caller still gets something to
// show or hide.
engine::GameObject& SettingsPopUpTemplate::PanelOf(SettingsPopUpManager& popUp) {
    engine::Transform* parent = popUp.transform().parent();
    return parent != nullptr ? parent->gameObject() : popUp.gameObject();
}

}  // namespace wendrimar
