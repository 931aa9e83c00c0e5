#pragma once

#include "engine/objects/component.h"
#include "engine/objects/ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace wendrimar {

class GameplayManager;
class MobileRigBtnsRefs;

// The light power of the run: the flashlight and the lighter, their charges and the power of the
// charge in use, the drain while a light is on, and the two light buttons of the touch interface.
// It stands beside the run manager, which forwards the operations the rest of the game calls.
//
// Charges and power live in the preferences, so they outlast scene loads and the application;
// whether a light is on does not: every scene life starts with both lights off.
class LightPower : public engine::Component {
public:
    // --- Scene values ----------------------------------------------------------------------------
    engine::Ref<GameplayManager> run;                    // the touch interface is the run's
    engine::Ref<engine::GameObject> _playerFlashlight;  // held by the player
    engine::Ref<engine::GameObject> _playerLighter;     // held by the player
    engine::Ref<engine::GameObject> _lighterRealPointLight;

    // --- State -----------------------------------------------------------------------------------
    // Power is in percent of one charge; a drain step takes a little over a second of game time.
    float _flashlightPower = 0.0f;
    float flashlightTickTimer = 0.0f;
    float _flashlightDrainSeconds = 15.0f;  // drain steps in one full flashlight charge
    float _lighterPower = 0.0f;
    float lighterTickTimer = 0.0f;
    float _lighterDrainSeconds = 15.0f;  // drain steps in one full lighter charge
    bool wandCadreWasActive = false;

    static constexpr const char* kGotFlashlightKey = "PlayerGotFlashlightBefore";
    static constexpr const char* kFlashlightCountKey = "LastFlashlightBuffCount";
    static constexpr const char* kFlashlightPowerKey = "LastFlashlightRemainPower";
    static constexpr const char* kGotLighterKey = "PlayerGotLighterBefore";
    static constexpr const char* kLighterCountKey = "LastLighterBuffCount";
    static constexpr const char* kLighterPowerKey = "LastLighterRemainPower";
    static constexpr float kFullCharge = 100.0f;
    static constexpr float kDrainStepSeconds = 1.0f;
    // The grey of a light's icon once it has no charge left.
    static constexpr float kSpentIconGrey = 0.447f;

    bool PlayerFlashlightIsOn() const { return playerFlashlightIsOn; }
    bool PlayerLigherIsOn() const { return playerLigherIsOn; }

    // --- Start of a scene life -------------------------------------------------------------------
    void HidePlayerLightsAtStart();
    void WireLightButtons();

    // The light buttons' listeners, wired at start.
    void OnRealFlashlightBtnClicked();
    void OnRealLighterBtnClicked();
    // Switch a light on or off; with nothing left, its refill panel opens instead. Switching one
    // on puts the other out.
    void OnPlayerClickedOnFlashlightBtn();
    void OnPlayerClickedOnLighterBtn();
    // One more charge (a pick-up, or the refill panel).
    void OnPlayerPickedUpFlashlight();
    void OnPlayerPickedUpLighter();
    void RefreshFlashlightUI();
    void RefreshLighterUI();
    // The closet hides the light buttons (and the wand's) and brings them back.
    void DisableCadresBtnWhenGettingInsideCloset();
    void RestablishCadresBtnsAfterGetOutCloset();
    // Once a frame, from the run manager.
    void DrainLightPower();

private:
    MobileRigBtnsRefs* Rig() const;
    enum class LightKind { Flashlight, Lighter };
    struct LightParts;
    LightParts PartsOf(LightKind kind);
    void ToggleLight(LightKind kind);
    void AddLightCharge(LightKind kind);
    void RefreshLightUI(LightKind kind);
    void DrainLight(LightKind kind);
    void ShowLight(LightKind kind, bool shown);

    bool playerFlashlightIsOn = false;
    bool playerLigherIsOn = false;
};

}  // namespace wendrimar
