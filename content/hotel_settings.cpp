/*
 * Builds the settings pop-up on the given canvas and gives the rig's settings button two
 * listeners, one that shows the panel and one that tells the pop-up manager of the click.
 */
#include "content/hotel_settings.h"

#include "content/settings_pop_up_template.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/widgets/button.h"
#include "shared/mobile_rig_btns_refs.h"
#include "ui/settings_pop_up_manager.h"

namespace wendrimar {

void AddHotelSettings(engine::Application& app, engine::Transform* canvas, MobileRigBtnsRefs& rig) {
    SettingsPopUpManager& popUp = SettingsPopUpTemplate::Build(app, canvas);
    engine::GameObject* button = rig._settingsButton.Get();
    engine::Button* settingsBtn = button != nullptr ? button->GetComponent<engine::Button>() : nullptr;
    // The pop-up is already built at this point; without a usable button it stays, but nothing
    // here opens it.
    if (settingsBtn == nullptr) return;
    // Showing the panel enables the pop-up (its checks and the pause); the pop-up then mutes.
    engine::Ref<engine::GameObject> panel(SettingsPopUpTemplate::PanelOf(popUp));
    settingsBtn->onClick.AddListener(popUp, [panel] {
        if (engine::GameObject* p = panel.Get()) p->SetActive(true);
    });
    settingsBtn->onClick.AddListener(popUp, &SettingsPopUpManager::OnPlayerClickedSettingsBtnInGame);
}

}  // namespace wendrimar
