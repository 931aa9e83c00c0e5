/*
 * Runs the help offer from its buttons: opening it sets the time scale to 0, and closing it hides
 * the panel and sets the scale back to 1. Both ad paths end in a callback that holds a Ref to this
 * component, so an answer that comes after the component is gone does nothing. The button's pulse
 * is a separate coroutine that waits in real time and so keeps its pace during the pause.
 */
#include "interaction/key_cube_find_helper.h"

#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"
#include "engine/time/ease.h"
#include "engine/time/invoke_table.h"
#include "engine/time/tween_manager.h"
#include "interaction/big_library_room.h"
#include "startup/mediation_ads_manager.h"

namespace wendrimar {

void KeyCubeFindHelper::Awake() { SetPanelShown(false); }

std::function<void()> KeyCubeFindHelper::FindInvokable(std::string_view methodName) {
    static const engine::InvokeTable<KeyCubeFindHelper> table{
        {"CloseHelpPanel", &KeyCubeFindHelper::CloseHelpPanel},
    };
    return table.Bind(*this, methodName);
}

void KeyCubeFindHelper::OnGetHelpBtnClicked() {
    App().SetTimeScale(0.0f);
    SetPanelShown(true);
}

void KeyCubeFindHelper::OnShowVideoAdToGetHelpBtnClick() {
    MediationAdsManager* ads = MediationAdsManager::Instance(App());
    // With no ads manager, or before its ads are initialized, the help is granted at once without
    // a video.
    if (ads == nullptr || !ads->AreAdsInitialized()) {
        OnHelpRewardResult(true);
        return;
    }
    engine::Ref<KeyCubeFindHelper> self(this);
    ads->ShowRewardedVideoForAnOutcome([self](RewardedOutcome outcome) {
        if (KeyCubeFindHelper* helper = self.Get()) helper->OnHelpRewardOutcome(outcome);
    });
}

void KeyCubeFindHelper::OnCloseHelpPanelBtnClicked() {
    MediationAdsManager* ads = MediationAdsManager::Instance(App());
    // Only a missing manager closes the panel directly. Otherwise the panel stays up, at time
    // scale 0, until the interstitial's callback runs.
    if (ads == nullptr) {
        CloseHelpPanel();
        return;
    }
    engine::Ref<KeyCubeFindHelper> self(this);
    ads->ShowInterstitialsAds([self] {
        if (KeyCubeFindHelper* helper = self.Get()) helper->CloseHelpPanel();
    });
}

void KeyCubeFindHelper::AnimateBtnAfterShow() { StartCoroutine(PulseButtonRoutine()); }

void KeyCubeFindHelper::OnHelpRewardResult(bool rewarded) {
    // A missing room only skips the reward; the panel still closes and time still resumes.
    if (rewarded)
        if (BigLibraryRoom* room = bigLibraryRoomScript.Get()) room->RewardPlayerForWatchingVideoAdForHelp();
    SetPanelShown(false);
    App().SetTimeScale(1.0f);
}

void KeyCubeFindHelper::CloseHelpPanel() {
    SetPanelShown(false);
    App().SetTimeScale(1.0f);
}

void KeyCubeFindHelper::OnHelpRewardOutcome(RewardedOutcome outcome) {
    switch (outcome) {
        case RewardedOutcome::Earned: OnHelpRewardResult(true); break;
        // Nothing to watch: the panel closes and the game goes on.
        case RewardedOutcome::NotEarned: OnHelpRewardResult(false); break;
        // Left before the reward: the offer stays open, still paused, for another try or a close.
        case RewardedOutcome::ClosedEarly: break;
    }
}

engine::Routine KeyCubeFindHelper::PulseButtonRoutine() {
    // Cleared on the first run, so later pulses leave the arrow hidden.
    if (showArrowFirstTime) {
        showArrowFirstTime = false;
        if (engine::GameObject* arrow = _tutoArrowImgObj.Get()) arrow->SetActive(true);
    }
    for (int i = 0; i < kPulses; ++i) {
        Pulse();
        // A pulse takes 0.5 s up and 0.5 s down, so the 1.1 s wait leaves 0.1 s before the next
        // one starts; the three take about 3.3 s.
        co_await engine::WaitForSecondsRealtime(kPulsePauseSeconds);
    }
    if (engine::GameObject* arrow = _tutoArrowImgObj.Get()) arrow->SetActive(false);
}

void KeyCubeFindHelper::Pulse() {
    engine::TweenManager& tweens = App().tweens();
    engine::Ref<engine::Transform> button(transform());
    // The shrink starts from the completion callback, through a Ref because the button may be gone
    // by then.
    tweens.DOScale(transform(), kPulseScale, kPulseHalfSeconds)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .OnComplete([button, &tweens] {
            if (engine::Transform* t = button.Get())
                tweens.DOScale(*t, 1.0f, kPulseHalfSeconds).SetEase(engine::Ease::Linear).SetUpdate(true);
        });
}

void KeyCubeFindHelper::SetPanelShown(bool shown) {
    if (engine::GameObject* panel = _getHelpPanel.Get()) panel->SetActive(shown);
}

}  // namespace wendrimar
