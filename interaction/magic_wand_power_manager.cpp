#include "interaction/magic_wand_power_manager.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/files/preferences.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "gameplay/gameplay_manager.h"
#include "shared/stored_counter.h"
#include "startup/mediation_ads_manager.h"
#include "startup/rewarded_outcome.h"

namespace wendrimar {

// ---------------------------------------------------------------------------------------------
// Lifecycle

void MagicWandPowerManager::Start() {
    SetShown(_specialFirstTimeTutoObj, false);
    // A player who never met the wand does not see its frame; the run manager, which starts
    // after the frame, may still show or hide it for the room the run restarts in.
    gameObject().SetActive(App().prefs().HasKey(PREF_PLAYER_MagicWand));
}

void MagicWandPowerManager::OnEnable() {
    RefreshMagicWandUI();
}

void MagicWandPowerManager::Update() {
    if (!isActive) return;
    if (elapsed <= powerDuration) {
        SetShown(_fillBGImageObj, true);
        SetShown(_fakeCTAButtonObj, false);
        elapsed += App().time().deltaTime;
        SetFill(1.0f - elapsed / powerDuration);
        return;
    }
    elapsed = 0.0f;
    isActive = false;
    SetProtected(false);
    RefreshMagicWandUI();
}

// ---------------------------------------------------------------------------------------------
// Handlers

void MagicWandPowerManager::ShowFirstTimeTutoUI() {
    App().prefs().SetInt(PREF_PLAYER_MagicWand, 1);
    firstTimePending = true;
    SetShown(_specialFirstTimeTutoObj, true);
    RefreshMagicWandUI();
}

void MagicWandPowerManager::StartUsingMagicWandPower() {
    PlayBip();
    if (firstTimePending) {
        firstTimePending = false;
        SetShown(_specialFirstTimeTutoObj, false);
        // Room 9's lesson goes on as soon as the player has used the wand; it starts the power
        // itself when the player is not protected yet, which comes to the same as this call.
        if (GameplayManager* manager = GameplayManager::Instance(App()))
            manager->TriggerRoomNineTutoStepTwo();
    }
    SetShown(_specialFirstTimeTutoObj, false);
    SetShown(_firstTimeTutoCanvasObj, false);

    App().prefs().SetInt(PREF_MagicWand_BuffCount, 0);
    SetCounterText(0);
    SetFill(1.0f);
    SetShown(_fillBGImageObj, true);
    SetShown(_fakeCTAButtonObj, false);

    SetProtected(true);
    if (engine::Button* button = _realCTAButton.Get()) button->SetInteractable(false);
    elapsed = 0.0f;
    isActive = true;
}

void MagicWandPowerManager::ShowVideoAdsPanelToCharge() {
    PlayBip();
    App().SetTimeScale(0.0f);
    SetShown(_GetAMagicWandPanelObj, true);
}

void MagicWandPowerManager::GetMagicWandForVideoAd() {
    MediationAdsManager* ads = MediationAdsManager::Instance(App());
    if (ads == nullptr || !ads->AreAdsInitialized()) {
        OnMagicWandRewardResult(true);
        return;
    }
    // The answer may come after the frame has gone with its scene; it is then dropped. A video
    // closed before the reward gets no answer here: the panel stays open, the game paused, until
    // the player closes the panel.
    engine::Ref<MagicWandPowerManager> self(*this);
    ads->ShowRewardedVideoForAnOutcome([self](RewardedOutcome outcome) {
        MagicWandPowerManager* wand = self.Get();
        if (wand == nullptr || outcome == RewardedOutcome::ClosedEarly) return;
        wand->OnMagicWandRewardResult(outcome == RewardedOutcome::Earned);
    });
}

void MagicWandPowerManager::OnMagicWandRewardResult(bool rewarded) {
    // One charge at most: a second earned video leaves the count at 1.
    if (rewarded) App().prefs().SetInt(PREF_MagicWand_BuffCount, 1);
    App().SetTimeScale(1.0f);
    SetShown(_GetAMagicWandPanelObj, false);
    RefreshMagicWandUI();
}

void MagicWandPowerManager::OnCloseMagicWandAcquirePanel() {
    MediationAdsManager* ads = MediationAdsManager::Instance(App());
    if (ads == nullptr) {
        CloseMagicWandPanel();
        return;
    }
    engine::Ref<MagicWandPowerManager> self(*this);
    ads->ShowInterstitialsAds([self] {
        if (MagicWandPowerManager* wand = self.Get()) wand->CloseMagicWandPanel();
    });
}

void MagicWandPowerManager::CloseMagicWandPanel() {
    PlayBip();
    SetShown(_GetAMagicWandPanelObj, false);
    App().SetTimeScale(1.0f);
}

void MagicWandPowerManager::RefreshMagicWandUI() {
    const int count = StoredCharges();
    SetCounterText(count);
    if (engine::Text* label = _callToActionTextSpot.Get())
        label->SetText(count != 0 ? kUseLabel : kChargeLabel);

    if (engine::Button* button = _realCTAButton.Get()) {
        button->onClick.RemoveAllListeners();
        if (count != 0) {
            SetFill(1.0f);
            button->onClick.AddListener(*this, &MagicWandPowerManager::StartUsingMagicWandPower);
        } else {
            button->onClick.AddListener(*this, &MagicWandPowerManager::ShowVideoAdsPanelToCharge);
            button->SetInteractable(true);
        }
    }
    SetShown(_fillBGImageObj, false);
    SetShown(_fakeCTAButtonObj, true);
}

// ---------------------------------------------------------------------------------------------
// Private steps

int MagicWandPowerManager::StoredCharges() const {
    return StoredCounter(App().prefs(), PREF_MagicWand_BuffCount).Get();
}

void MagicWandPowerManager::SetProtected(bool value) {
    if (GameplayManager* manager = GameplayManager::Instance(App()))
        manager->SetPlayerIsProtectedByMagicWand(value);
}

void MagicWandPowerManager::PlayBip() {
    if (engine::AudioSource* bip = _clipBipSfxPlayer.Get()) bip->Play();
}

void MagicWandPowerManager::SetCounterText(int count) {
    // Built in two steps: g++ 12 at -O3 takes "x" + to_string for an overlapping copy and
    // stops the release build.
    std::string text = "x";
    text += std::to_string(count);
    if (engine::Text* counter = _counterSpotText.Get()) counter->SetText(std::move(text));
}

void MagicWandPowerManager::SetFill(float amount) {
    if (engine::Image* fill = _fillImage.Get()) fill->SetFillAmount(amount);
}

void MagicWandPowerManager::SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.Get())
        if (go->activeSelf() != shown) go->SetActive(shown);
}

}  // namespace wendrimar
