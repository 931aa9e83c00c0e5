#include "ui/refill_light_panel.h"

#include <string>

#include "engine/files/preferences.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "gameplay/gameplay_manager.h"
#include "shared/mobile_rig_btns_refs.h"
#include "shared/stored_counter.h"
#include "startup/mediation_ads_manager.h"
#include "startup/rewarded_outcome.h"

namespace wendrimar {

namespace {
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.Get()) go->SetActive(shown);
}
}  // namespace

void RefillLightPanel::OnEnable() {
    awaitingAnswer = false;
    SetShown(_refillWithCoinsMask, false);
    StartCoroutine(EnableNoThanksLater());
    App().SetTimeScale(0.0f);
    if (GameplayManager* manager = GameplayManager::Instance(App()))
        manager->ControlMasterVolumeState(true);
    holdsThePause = true;
    if (engine::Button* noThanks = _noThanksBtn.Get()) {
        noThanks->SetInteractable(false);
        noThanks->gameObject().SetActive(false);
    }
    SetUpCoinButton();
}

void RefillLightPanel::OnDisable() {
    // Closed by something else than its own ways out (a scene change, a game over): the game
    // must not stay paused and silent behind it.
    if (holdsThePause) {
        holdsThePause = false;
        App().SetTimeScale(1.0f);
        if (GameplayManager* manager = GameplayManager::Instance(App()))
            manager->ControlMasterVolumeState(false);
    }
    awaitingAnswer = false;
}

void RefillLightPanel::OnRefillWithRewardedVideoBtnClick() {
    if (!TakeTap()) return;
    MediationAdsManager* ads = MediationAdsManager::Instance(App());
    if (ads == nullptr || !ads->AreAdsInitialized()) {
        GrantRefill(false);
        return;
    }
    // The answer may come after the panel has gone with its scene; it is then dropped.
    engine::Ref<RefillLightPanel> self(*this);
    ads->ShowRewardedVideoForAnOutcome([self](RewardedOutcome outcome) {
        if (RefillLightPanel* panel = self.Get()) panel->OnRewardedOutcome(outcome);
    });
}

void RefillLightPanel::OnRefillWithCoinsBtnClick() {
    if (!TakeTap()) return;
    engine::Ref<RefillLightPanel> self(*this);
    auto pay = [self] {
        if (RefillLightPanel* panel = self.Get()) panel->PayCoinsAndRefill();
    };
    if (MediationAdsManager* ads = MediationAdsManager::Instance(App()))
        ads->ShowInterstitialsAds(pay);
    else
        pay();
}

void RefillLightPanel::OnNoThanksBtnClicked() {
    if (!TakeTap()) return;
    engine::Ref<RefillLightPanel> self(*this);
    auto close = [self] {
        if (RefillLightPanel* panel = self.Get()) panel->ClosePanelAndResume();
    };
    if (MediationAdsManager* ads = MediationAdsManager::Instance(App()))
        ads->ShowInterstitialsAds(close);
    else
        close();
}

engine::Routine RefillLightPanel::EnableNoThanksLater() {
    // Real time: the panel holds the game at time scale 0.
    co_await engine::WaitForSecondsRealtime(kNoThanksDelaySeconds);
    ShowNoThanks();
}

void RefillLightPanel::SetUpCoinButton() {
    const bool canPay = StoredCounter(App().prefs(), kCoinsKey).Get() > kRefillPrice - 1;
    if (engine::Button* coins = _refillWithCoinsBtn.Get()) coins->SetInteractable(canPay);
    SetShown(_refillWithCoinsMask, !canPay);
}

void RefillLightPanel::OnRewardedOutcome(RewardedOutcome outcome) {
    // A video left before its reward gives nothing: the panel stays open for another tap, and
    // the decline button keeps to its five seconds from the opening.
    if (outcome == RewardedOutcome::ClosedEarly) {
        awaitingAnswer = false;
        return;
    }
    // A video that failed to show still gives the charge.
    GrantRefill(outcome == RewardedOutcome::Earned);
}

void RefillLightPanel::GrantRefill(bool /*rewarded*/) {
    GameplayManager* manager = GameplayManager::Instance(App());
    Resume();
    if (manager != nullptr) GrantLight(*manager);
    gameObject().SetActive(false);
}

void RefillLightPanel::PayCoinsAndRefill() {
    // The balance is read again: coins spent while the interstitial played cannot be spent twice.
    engine::Preferences& prefs = App().prefs();
    const int coins = StoredCounter(prefs, kCoinsKey).Get();
    if (coins < kRefillPrice) {
        awaitingAnswer = false;
        SetUpCoinButton();
        return;
    }
    prefs.SetInt(kCoinsKey, coins - kRefillPrice);
    if (MobileRigBtnsRefs* hud = MobileRigBtnsRefs::Instance(App()))
        if (engine::Text* counter = hud->CoinsCounterTxtSpot().Get())
            counter->SetText(std::to_string(coins - kRefillPrice));
    GrantRefill(true);
}

void RefillLightPanel::ClosePanelAndResume() {
    Resume();
    gameObject().SetActive(false);
}

void RefillLightPanel::Resume() {
    holdsThePause = false;
    App().SetTimeScale(1.0f);
    if (GameplayManager* manager = GameplayManager::Instance(App()))
        manager->ControlMasterVolumeState(false);
}

void RefillLightPanel::ShowNoThanks() {
    if (engine::Button* noThanks = _noThanksBtn.Get()) {
        noThanks->gameObject().SetActive(true);
        noThanks->SetInteractable(true);
    }
}

bool RefillLightPanel::TakeTap() {
    if (awaitingAnswer) return false;
    awaitingAnswer = true;
    return true;
}

}  // namespace wendrimar
