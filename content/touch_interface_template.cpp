#include "content/touch_interface_template.h"

#include "content/light_power_template.h"
#include "content/monster_templates.h"
#include "content/widgets.h"
#include "engine/objects/application.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "interaction/magic_wand_power_manager.h"
#include "shared/mobile_rig_btns_refs.h"

namespace wendrimar {

using engine::GameObject;
using engine::Ref;

MobileRigBtnsRefs& TouchInterfaceTemplate::Build(engine::Application& app, engine::Transform& canvasTransform) {
    engine::Transform* canvas = &canvasTransform;
    GameObject& rig = app.CreateGameObject(kRigName, canvas);
    engine::Transform* t = &rig.transform();
    auto& refs = rig.AddComponent<MobileRigBtnsRefs>();
    widgets::Panel(app, t, "Joystick");
    widgets::Panel(app, t, "LookPad");
    refs._centerCircleSprite = Ref<GameObject>(widgets::Panel(app, t, "CenterCircle"));
    refs._interactButton = Ref<GameObject>(widgets::Button(app, t, "UseBtn", false).gameObject());
    // Shown from the start: the interaction controller only changes its text, so a hidden
    // prompt would never be seen.
    refs._helpingDescription = Ref<engine::Text>(widgets::Text(app, t, "HelpingDescription", ""));
    refs._jumpButton = Ref<GameObject>(widgets::Button(app, t, "JumpBtn", false).gameObject());
    refs._sprintButton = Ref<GameObject>(widgets::Button(app, t, "SprintBtn").gameObject());
    refs._settingsButton = Ref<GameObject>(widgets::Button(app, t, "SettingsBtn").gameObject());
    refs._coinsCounterTxtSpot = Ref<engine::Text>(widgets::Text(app, t, kCoinsCounterName, "0"));
    // The stamina: full at the start of a run, 0 to 1.
    GameObject& runPower = widgets::Panel(app, t, kRunPowerSliderName);
    auto& runPowerSlider = runPower.AddComponent<engine::Slider>();
    runPowerSlider.SetInteractable(false);
    runPowerSlider.SetValueWithoutNotify(1.0f);

    LightPowerTemplate::BuildButtons(app, *t, *canvas, refs);
    refs._cadreThreeMagicWandObj = Ref<GameObject>(BuildMagicWandFrame(app, t, canvas).gameObject());
    refs._cadreFourKeyCubeHelpObj = Ref<GameObject>(widgets::Panel(app, t, "KeyCubeHelpCadre", false));

    GameObject& locked = widgets::Panel(app, canvas, kDoorLockedPanelName, false);
    refs._doorLockedPanel = Ref<GameObject>(locked);
    // One button: the run manager puts its listener on the first reference and switches the
    // second off while the video plays, so that a second tap cannot close the offer early.
    engine::Button& openDoorNow = widgets::Button(app, &locked.transform(), kOpenDoorNowButtonName);
    refs._openDoorNowAdButton = Ref<engine::Button>(openDoorNow);
    refs._openLockedDoorAdBtn = Ref<engine::Button>(openDoorNow);
    refs._checkpointTextObj = Ref<GameObject>(
        widgets::Text(app, canvas, kCheckpointTextName, "Checkpoint!", false).gameObject());
    for (const auto& button : {refs._interactButton, refs._jumpButton, refs._sprintButton,
                               refs._settingsButton, refs._cadreOneFlashlightObj, refs._cadreTwoLighterObj})
        refs._buttonsObjectsList.push_back(button);
    return refs;
}

}  // namespace wendrimar
