#pragma once

#include <functional>

#include "engine/objects/component.h"
#include "engine/objects/ref.h"

namespace engine {
class AudioSource;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace wendrimar {

// The magic wand's frame on the touch interface: one stored charge that protects the player for
// ten seconds, shown as a counter, a call-to-action button and a draining fill, and recharged by
// a rewarded video from the get-a-wand panel. While the protection runs, the run manager's
// PlayerIsProtectedByMagicWand is true; the countdown runs in game time and only while the frame
// is shown, so a pause or a closet holds the protection where it is.
class MagicWandPowerManager : public engine::Component {
public:
    static constexpr const char* PREF_PLAYER_MagicWand = "PlayerGotMagicWandBefore";
    static constexpr const char* PREF_MagicWand_BuffCount = "LastMagicWandBuffCount";
    static constexpr const char* kUseLabel = "USE";
    static constexpr const char* kChargeLabel = "PROTECT";

    // Scene values.
    engine::Ref<engine::GameObject> _specialFirstTimeTutoObj;  // may be none
    engine::Ref<engine::Text> _callToActionTextSpot;
    engine::Ref<engine::Text> _counterSpotText;
    engine::Ref<engine::GameObject> _fakeCTAButtonObj;
    engine::Ref<engine::Button> _realCTAButton;
    engine::Ref<engine::GameObject> _fillBGImageObj;
    engine::Ref<engine::Image> _fillImage;
    engine::Ref<engine::GameObject> _GetAMagicWandPanelObj;
    engine::Ref<engine::GameObject> _firstTimeTutoCanvasObj;  // may be none
    engine::Ref<engine::AudioSource> _clipBipSfxPlayer;

    // State.
    bool isActive = false;
    bool firstTimePending = false;
    float powerDuration = 10.0f;
    float elapsed = 0.0f;

    bool IsActive() const { return isActive; }
    bool FirstTimePending() const { return firstTimePending; }
    float Elapsed() const { return elapsed; }

    // Lifecycle.
    void Start() override;
    void OnEnable() override;
    void Update() override;

    // The run manager's introduction in room 9.
    void ShowFirstTimeTutoUI();
    // The button with a charge stored, and room 9's automatic protection.
    void StartUsingMagicWandPower();
    // The button without a charge: the get-a-wand panel, with the game paused.
    void ShowVideoAdsPanelToCharge();
    // The panel's video button and its answer.
    void GetMagicWandForVideoAd();
    void OnMagicWandRewardResult(bool rewarded);
    // The panel's close button: an interstitial first, then the panel closes.
    void OnCloseMagicWandAcquirePanel();
    void CloseMagicWandPanel();

    void RefreshMagicWandUI();

private:
    int StoredCharges() const;
    void SetProtected(bool value);
    void PlayBip();
    void SetCounterText(int count);
    void SetFill(float amount);
    static void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);
};

}  // namespace wendrimar
