// Rewarded videos: the request and the SDK's rewarded-video reports.
#include <utility>

#include "startup/mediation_ads_manager.h"

namespace wendrimar {

void MediationAdsManager::ShowRewardedVideoForAReward(RewardedCallback resultHandler) {
    RewardedOutcomeCallback asOutcome;
    if (resultHandler)
        asOutcome = [handler = std::move(resultHandler)](RewardedOutcome outcome) {
            // A video the player left before its reward has no answer in this form.
            if (outcome != RewardedOutcome::ClosedEarly) handler(outcome == RewardedOutcome::Earned);
        };
    ShowRewardedVideoForAnOutcome(std::move(asOutcome));
}

void MediationAdsManager::ShowRewardedVideoForAnOutcome(RewardedOutcomeCallback outcomeHandler) {
    pendingRewardedCallback = std::move(outcomeHandler);
    // A new video starts with neither report in; a wait for a late reward belongs to the old one.
    rewardEarnedBeforeClose = false;
    StopRewardGrace();
    if (_adsInitialized && IsRewardedVideoAdReady()) {
        Sdk().ShowRewardedVideo();
        return;
    }
    if (_adsInitialized) LoadRewardedIfNeeded();
    AnswerPendingRewarded(RewardedOutcome::NotEarned);
}

bool MediationAdsManager::IsRewardedVideoAdReady() {
    return Sdk().IsRewardedVideoAvailable() && _adsInitialized;
}

void MediationAdsManager::LoadRewardedIfNeeded() {
    if (!Sdk().IsRewardedVideoAvailable()) Sdk().LoadRewardedVideo();
}

// -----------------------------------------------------------------------------------------------
// Reports

void MediationAdsManager::OnRewardedAvailable() {
    rewardedRetryCount = 0;
}

void MediationAdsManager::OnRewardedUnavailable() {
    ++rewardedRetryCount;
    Invoke("LoadRewardedIfNeeded", RetryDelay(rewardedRetryCount));
}

void MediationAdsManager::OnRewardedShowFailed(sdk::AdError) {
    StopRewardGrace();
    AnswerPendingRewarded(RewardedOutcome::NotEarned);
    LoadRewardedIfNeeded();
}

// Networks send the reward and the close in either order. The answer waits for both, so that
// the caller resumes its game once the video is off the screen, and a reward reported just after
// the close still counts.
void MediationAdsManager::OnRewardedEarned(sdk::Reward) {
    if (rewardGraceRoutine) {
        StopRewardGrace();
        AnswerPendingRewarded(RewardedOutcome::Earned);
    } else {
        rewardEarnedBeforeClose = true;
    }
    LoadRewardedIfNeeded();
}

// A close with the reward in answers at once. Without it, a reward may still come within a short
// grace of real time (the game may stand at time scale 0); after it, the outcome form hears
// "closed early" and the true/false form nothing.
void MediationAdsManager::OnRewardedClosed() {
    if (rewardEarnedBeforeClose) {
        rewardEarnedBeforeClose = false;
        AnswerPendingRewarded(RewardedOutcome::Earned);
    } else if (pendingRewardedCallback && !rewardGraceRoutine) {
        rewardGraceRoutine = StartCoroutine(RewardGraceRoutine());
    }
    LoadRewardedIfNeeded();
}

// -----------------------------------------------------------------------------------------------
// Private steps

engine::Routine MediationAdsManager::RewardGraceRoutine() {
    co_await engine::WaitForSecondsRealtime(kLateRewardGraceSeconds);
    rewardGraceRoutine = {};
    AnswerPendingRewarded(RewardedOutcome::ClosedEarly);
}

void MediationAdsManager::StopRewardGrace() {
    if (rewardGraceRoutine) StopCoroutine(rewardGraceRoutine);
    rewardGraceRoutine = {};
}

// Taken out before it runs: each handler is answered at most once, and one that asks for another
// video keeps its new request.
void MediationAdsManager::AnswerPendingRewarded(RewardedOutcome outcome) {
    RewardedOutcomeCallback handler = std::exchange(pendingRewardedCallback, nullptr);
    if (handler) handler(outcome);
}

}  // namespace wendrimar
