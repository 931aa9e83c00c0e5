/*
 * Runs both hand-held lights through one set of steps: PartsOf turns a kind into its preference
 * keys, state fields and scene objects, and toggling, charging, draining and drawing work on that
 * bundle. ToggleLight loads the stored power into the component, DrainLight lowers it and writes
 * it back, and RefreshLightUI draws from the preferences alone, so a change has to be stored
 * before the refresh. The stored count includes the charge in use, which is why a count of 0 goes
 * with a power of 0. At most one light is on at a time.
 */
#include "gameplay/light_power.h"

#include <string>

#include "engine/files/preferences.h"
#include "engine/maths/color.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/object_activation.h"
#include "shared/mobile_rig_btns_refs.h"
#include "shared/stored_counter.h"

namespace wendrimar {

// Everything one light is made of, so that both lights run through the same steps.
struct LightPower::LightParts {
    const char* gotKey;
    const char* countKey;
    const char* powerKey;
    // These three are references into the component, so a write through any LightParts changes the
    // light itself, and two bundles of the same kind share their state. The other members are
    // copies.
    bool& isOn;
    float& power;
    float& tickTimer;
    float drainSteps;
    engine::Ref<engine::GameObject> lightObject;
    engine::Ref<engine::GameObject> pointLight;  // none for the flashlight
    LightKind other;
};

LightPower::LightParts LightPower::PartsOf(LightKind kind) {
    // The values fill LightParts by position. The three keys have the same type, so a changed
    // order would compile and mix up count and power.
    if (kind == LightKind::Flashlight)
        return {kGotFlashlightKey,       kFlashlightCountKey, kFlashlightPowerKey,
                playerFlashlightIsOn,    _flashlightPower,    flashlightTickTimer,
                _flashlightDrainSeconds, _playerFlashlight,   {},
                LightKind::Lighter};
    return {kGotLighterKey,         kLighterCountKey,     kLighterPowerKey,     playerLigherIsOn,
            _lighterPower,          lighterTickTimer,     _lighterDrainSeconds, _playerLighter,
            _lighterRealPointLight, LightKind::Flashlight};
}

// Null when there is no run manager or it has no touch interface; callers then skip their
// interface work, while charges and power go on being counted.
MobileRigBtnsRefs* LightPower::Rig() const {
    GameplayManager* manager = run.Get();
    return manager != nullptr ? manager->_mobileRigBtnsRefs.Get() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Start-up

void LightPower::HidePlayerLightsAtStart() {
    SetObjectActive(_playerFlashlight, false);
    SetObjectActive(_playerLighter, false);
    SetObjectActive(_lighterRealPointLight, false);
}

void LightPower::WireLightButtons() {
    MobileRigBtnsRefs* rig = Rig();
    if (rig == nullptr) return;
    if (engine::Button* flashlight = rig->_realFlashlightInteractBtn.Get()) {
        // Clearing first keeps a second wiring from adding the listener twice, where one tap would
        // switch the light on and straight off again. It also drops listeners that others added
        // from code.
        flashlight->onClick.RemoveAllListeners();
        flashlight->onClick.AddListener(*this, &LightPower::OnRealFlashlightBtnClicked);
    }
    if (engine::Button* lighter = rig->_realLighterInteractBtn.Get()) {
        lighter->onClick.RemoveAllListeners();
        lighter->onClick.AddListener(*this, &LightPower::OnRealLighterBtnClicked);
    }
}

// ---------------------------------------------------------------------------------------------
// Buttons and pick-ups

void LightPower::OnRealFlashlightBtnClicked() {
    OnPlayerClickedOnFlashlightBtn();
}

void LightPower::OnRealLighterBtnClicked() {
    OnPlayerClickedOnLighterBtn();
}

void LightPower::OnPlayerClickedOnFlashlightBtn() {
    ToggleLight(LightKind::Flashlight);
}

void LightPower::OnPlayerClickedOnLighterBtn() {
    ToggleLight(LightKind::Lighter);
}

void LightPower::OnPlayerPickedUpFlashlight() {
    AddLightCharge(LightKind::Flashlight);
}

void LightPower::OnPlayerPickedUpLighter() {
    AddLightCharge(LightKind::Lighter);
}

void LightPower::RefreshFlashlightUI() {
    RefreshLightUI(LightKind::Flashlight);
}

void LightPower::RefreshLighterUI() {
    RefreshLightUI(LightKind::Lighter);
}

void LightPower::ToggleLight(LightKind kind) {
    // The recursion is one level deep: the inner call finds this light off, because both are never
    // on together. The other light goes out even when this one has no power to come on.
    LightParts light = PartsOf(kind);
    // One light at a time: the other one's toggle puts it out.
    if (PartsOf(light.other).isOn) ToggleLight(light.other);

    engine::Preferences& prefs = App().prefs();
    const int count = StoredCounter(prefs, light.countKey).Get();
    // Read from the preferences and not from the power field, which starts at 0 in every scene
    // life. The tick timer is left alone, so switching off and on again does not win back a part
    // of a step already burnt.
    const float storedPower = prefs.GetFloat(light.powerKey, 0.0f);
    if (light.isOn) {
        ShowLight(kind, false);
        light.isOn = false;
    } else if (storedPower != 0.0f) {
        light.isOn = true;
        light.power = storedPower;
        ShowLight(kind, true);
    }
    // The exact comparison with 0 works because DrainLight clamps a spent charge to exactly 0 and
    // a key never written reads as 0.
    if (storedPower == 0.0f && count == 0) {
        light.isOn = false;
        MobileRigBtnsRefs* rig = Rig();
        if (rig != nullptr)
            SetObjectActive(kind == LightKind::Flashlight ? rig->_refillFlashlightPanel
                                                              : rig->_refillLighterPanel,
                                true);
    }
}

void LightPower::AddLightCharge(LightKind kind) {
    LightParts light = PartsOf(kind);
    engine::Preferences& prefs = App().prefs();
    prefs.SetInt(light.gotKey, 1);
    // The count is read before the new charge is added. From 0, the power becomes 100 and the
    // count 1; with one charge at 40, the count becomes 2 and the power stays 40, and the second
    // charge starts full when the first runs out.
    const int count = StoredCounter(prefs, light.countKey).Get();
    // A fresh charge only when none is held: a charge in use keeps its power.
    if (count == 0) prefs.SetFloat(light.powerKey, kFullCharge);
    StoredCounter(prefs, light.countKey).Add(1);
    RefreshLightUI(kind);
}

void LightPower::RefreshLightUI(LightKind kind) {
    MobileRigBtnsRefs* rig = Rig();
    if (rig == nullptr) return;
    const bool flashlight = kind == LightKind::Flashlight;
    LightParts light = PartsOf(kind);
    engine::Preferences& prefs = App().prefs();

    const engine::Ref<engine::GameObject>& icon =
        flashlight ? rig->_flashlightIconObj : rig->_lighterIconObj;
    // The mere presence of the key shows the icon, so it stays visible, greyed, after the last
    // charge is gone.
    SetObjectActive(icon, prefs.HasKey(light.gotKey));
    const int count = StoredCounter(prefs, light.countKey).Get();
    const float storedPower = prefs.GetFloat(light.powerKey, 0.0f);
    if (engine::Text* countText =
            (flashlight ? rig->_flashlightCountSpot : rig->_lighterCountSpot).Get()) {
        // Built in two steps: g++ 12's release build misreads the one-line concatenation.
        std::string shown = "x";
        shown += std::to_string(count);
        countText->SetText(shown);
    }
    // The refill button and the fill bar exclude each other: at count 0 the button shows,
    // otherwise the bar, which at a power of 40 is filled to 0.4.
    SetObjectActive(flashlight ? rig->_flashlightRefillBtnObj : rig->_lighterRefillBtnObj,
                        count == 0);
    SetObjectActive(flashlight ? rig->_flashlightFillObj : rig->_lighterFillObj, count != 0);
    if (engine::GameObject* iconObject = icon.Get())
        if (engine::Image* tint = iconObject->GetComponent<engine::Image>()) {
            const float grey = count != 0 ? 1.0f : kSpentIconGrey;
            tint->SetColor(engine::Color(grey, grey, grey, 1.0f));
        }
    if (engine::Image* fill = (flashlight ? rig->_flashlightFillImg : rig->_lighterFillImg).Get())
        fill->SetFillAmount(storedPower / kFullCharge);
}

// ---------------------------------------------------------------------------------------------
// The drain, once a frame

void LightPower::DrainLightPower() {
    DrainLight(LightKind::Flashlight);
    DrainLight(LightKind::Lighter);
}

void LightPower::DrainLight(LightKind kind) {
    LightParts light = PartsOf(kind);
    // A light that is off returns here with its timer kept, so a step begun earlier continues when
    // it is switched on again.
    if (!light.isOn || light.power <= 0.0f) return;
    // The frame that fires a step adds no time, so a step takes a little over a second; at time
    // scale 0 no time comes in and nothing drains.
    if (light.tickTimer < kDrainStepSeconds) {
        light.tickTimer += App().time().deltaTime;
        return;
    }
    // Reset to 0 without carrying over the excess, so even a very long frame costs a single step.
    // With frames of 0.25 s, four frames fill the timer and the fifth fires: 1.25 s for each step.
    light.tickTimer = 0.0f;
    // With 15 drain steps a charge loses about 6.67 each time. From 5 left the result would be
    // below 0, and the clamp below brings it to exactly 0.
    light.power += -kFullCharge / light.drainSteps;
    if (light.power > kFullCharge) light.power = kFullCharge;
    if (light.power < 0.0f) light.power = 0.0f;

    engine::Preferences& prefs = App().prefs();
    if (light.power > 0.0f) {
        // Stored at every step, so a scene reload loses no drain that has already been applied.
        prefs.SetFloat(light.powerKey, light.power);
        RefreshLightUI(kind);
        return;
    }
    // The count still includes the charge that has just run out: 3 becomes 2 and the power returns
    // to 100, while 1 leads to the other branch, where the light goes out.
    const int count = StoredCounter(prefs, light.countKey).Get();
    if (count > 1) {
        // The next charge takes over and the light stays on.
        prefs.SetInt(light.countKey, count - 1);
        light.power = kFullCharge;
    } else {
        prefs.SetInt(light.countKey, 0);
        ShowLight(kind, false);
        light.isOn = false;
    }
    // Both branches end here, storing either 100 or 0. This must come before the refresh, which
    // would otherwise draw the power of the previous step.
    prefs.SetFloat(light.powerKey, light.power);
    RefreshLightUI(kind);
}

void LightPower::ShowLight(LightKind kind, bool shown) {
    // Switches the scene objects only; the callers set isOn themselves. The flashlight passes an
    // empty pointLight, so SetObjectActive has to accept an empty reference.
    LightParts light = PartsOf(kind);
    SetObjectActive(light.lightObject, shown);
    SetObjectActive(light.pointLight, shown);
}

// ---------------------------------------------------------------------------------------------
// The closet

void LightPower::DisableCadresBtnWhenGettingInsideCloset() {
    MobileRigBtnsRefs* rig = Rig();
    if (rig == nullptr) return;
    SetObjectActive(rig->_cadreOneFlashlightObj, false);
    SetObjectActive(rig->_cadreTwoLighterObj, false);
    const engine::GameObject* wand = rig->_cadreThreeMagicWandObj.Get();
    // Read before the wand's button is hidden, since afterwards it would be false in any case. For
    // the same reason a second call without leaving the closet in between would forget that the
    // wand was shown. The lights themselves are not touched, so one that is on stays on.
    wandCadreWasActive = wand != nullptr && wand->activeInHierarchy();
    SetObjectActive(rig->_cadreThreeMagicWandObj, false);
}

void LightPower::RestablishCadresBtnsAfterGetOutCloset() {
    MobileRigBtnsRefs* rig = Rig();
    if (rig == nullptr) return;
    SetObjectActive(rig->_cadreOneFlashlightObj, true);
    SetObjectActive(rig->_cadreTwoLighterObj, true);
    // The two light buttons come back unconditionally, the wand's only if it was visible on the
    // way in.
    SetObjectActive(rig->_cadreThreeMagicWandObj, wandCadreWasActive);
}

}  // namespace wendrimar
