/*
 * Builds the touch interface and the held lights for the flashlight and the lighter. One helper
 * assembles a complete frame for either light and returns its references in a Cadre; BuildButtons
 * runs it once per light and copies each result into the matching fields of the refs.
 * BuildPlayerLights is independent of that step: it hangs the light objects from the camera and
 * stores them in the LightPower that the manager points to, which must be set before the call.
 */
#include "content/light_power_template.h"

#include <string>

#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"
#include "engine/scene/light.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/light_power.h"
#include "shared/mobile_rig_btns_refs.h"

namespace wendrimar {

namespace {

using engine::GameObject;
using engine::Ref;

// Carries one frame's references from BuildCadre to BuildButtons. fill and fillImage belong to the
// same object, once as the object itself and once as its image component.
struct Cadre {
    Ref<GameObject> frame, icon, fill, refillButton, panel;
    Ref<engine::Image> fillImage;
    Ref<engine::Text> count;
    Ref<engine::Button> lightButton;
};

Cadre BuildCadre(engine::Application& app, engine::Transform& rig, engine::Transform& canvas,
                 const std::string& name) {
    Cadre c;
    GameObject& frame = app.CreateGameObject(name, &rig);
    c.frame = Ref<GameObject>(frame);
    GameObject& icon = app.CreateGameObject("Icon", &frame.transform());
    icon.AddComponent<engine::Image>();
    c.icon = Ref<GameObject>(icon);
    GameObject& fill = app.CreateGameObject("Fill", &frame.transform());
    c.fill = Ref<GameObject>(fill);
    c.fillImage = Ref<engine::Image>(fill.AddComponent<engine::Image>());
    GameObject& count = app.CreateGameObject("Count", &frame.transform());
    c.count = Ref<engine::Text>(count.AddComponent<engine::Text>());
    c.count->SetText("x0");

    GameObject& panel =
        app.CreateGameObject(name + LightPowerTemplate::kRefillPanelSuffix, &canvas);
    panel.SetActive(false);
    c.panel = Ref<GameObject>(panel);

    GameObject& refill = app.CreateGameObject("RefillBtn", &frame.transform());
    refill.AddComponent<engine::Image>();
    auto& refillButton = refill.AddComponent<engine::Button>();
    // Starts hidden, while InteractBtn below is shown from the start.
    refill.SetActive(false);
    c.refillButton = Ref<GameObject>(refill);
    // The refill button opens its light's panel; what the panel offers is the panel's own.
    Ref<GameObject> panelRef(panel);
    // The listener keeps a Ref and looks the panel up at each press, so a press after the panel is
    // gone does nothing.
    refillButton.onClick.AddListener(refillButton, [panelRef] {
        if (GameObject* p = panelRef.Get()) p->SetActive(true);
    });

    GameObject& lightButton = app.CreateGameObject("InteractBtn", &frame.transform());
    lightButton.AddComponent<engine::Image>();
    c.lightButton = Ref<engine::Button>(lightButton.AddComponent<engine::Button>());
    return c;
}

}  // namespace

void LightPowerTemplate::BuildButtons(engine::Application& app, engine::Transform& rig,
                                      engine::Transform& canvas, MobileRigBtnsRefs& refs) {
    // Both blocks copy the same eight fields, so a field added to Cadre needs a line in each. The
    // two lights' references have matching types: the compiler would not notice a lighter field
    // filled from f.
    Cadre f = BuildCadre(app, rig, canvas, kFlashlightCadreName);
    refs._cadreOneFlashlightObj = f.frame;
    refs._flashlightIconObj = f.icon;
    refs._flashlightFillObj = f.fill;
    refs._flashlightFillImg = f.fillImage;
    refs._flashlightCountSpot = f.count;
    refs._flashlightRefillBtnObj = f.refillButton;
    refs._realFlashlightInteractBtn = f.lightButton;
    refs._refillFlashlightPanel = f.panel;

    Cadre l = BuildCadre(app, rig, canvas, kLighterCadreName);
    refs._cadreTwoLighterObj = l.frame;
    refs._lighterIconObj = l.icon;
    refs._lighterFillObj = l.fill;
    refs._lighterFillImg = l.fillImage;
    refs._lighterCountSpot = l.count;
    refs._lighterRefillBtnObj = l.refillButton;
    refs._realLighterInteractBtn = l.lightButton;
    refs._refillLighterPanel = l.panel;
}

void LightPowerTemplate::BuildPlayerLights(engine::Application& app, engine::Transform& camera,
                                           GameplayManager& manager) {
    GameObject& flashlight = app.CreateGameObject(kPlayerFlashlightName, &camera);
    // Offsets are relative to the camera, so the lights follow the view: the flashlight low on one
    // side, the lighter low on the other.
    flashlight.transform().SetLocalPosition({0.2f, -0.2f, 0.3f});
    flashlight.AddComponent<engine::Light>().SetIntensity(2.0f);
    GameObject& lighter = app.CreateGameObject(kPlayerLighterName, &camera);
    lighter.transform().SetLocalPosition({-0.2f, -0.25f, 0.3f});
    // The glow is the lighter's sibling, not its child: switching the lighter object off leaves
    // the glow as it was. It sits 0.1 above the lighter, at -0.15 against -0.25.
    GameObject& pointLight = app.CreateGameObject(kLighterPointLightName, &camera);
    pointLight.transform().SetLocalPosition({-0.2f, -0.15f, 0.3f});
    auto& glow = pointLight.AddComponent<engine::Light>();
    glow.SetIntensity(0.6f);
    glow.SetColor(engine::Color(1.0f, 0.7f, 0.4f, 1.0f));
    LightPower& lights = *manager.lightPower;
    lights._playerFlashlight = Ref<GameObject>(flashlight);
    lights._playerLighter = Ref<GameObject>(lighter);
    lights._lighterRealPointLight = Ref<GameObject>(pointLight);
}

}  // namespace wendrimar
