// Rewarded videos: the request and the SDK's rewarded-video reports.
#include <utility>

#include "startup/mediation_ads_manager.h"

namespace wendrimar {

void MediationAdsManager::ShowRewardedVideoForAReward(RewardedCallback resultHandler) {
    RewardedOutcomeCallback asOutcome;
    if (resultHandler)
        asOutcome = [handler = std::move(resultHandler)](RewardedOutcome outcome) {
            handler(outcome == RewardedOutcome::Earned);
        };
    ShowRewardedVideoForAnOutcome(std::move(asOutcome));
}

void MediationAdsManager::ShowRewardedVideoForAnOutcome(RewardedOutcomeCallback outcomeHandler) {
    pendingRewardedCallback = std::move(outcomeHandler);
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
    AnswerPendingRewarded(RewardedOutcome::NotEarned);
    LoadRewardedIfNeeded();
}

void MediationAdsManager::OnRewardedEarned(sdk::Reward) {
    AnswerPendingRewarded(RewardedOutcome::Earned);
    LoadRewardedIfNeeded();
}

// The reward report comes before the close, so a handler still waiting here was not rewarded.
// It must hear so: every caller paused the game before asking and resumes only in its handler.
void MediationAdsManager::OnRewardedClosed() {
    AnswerPendingRewarded(RewardedOutcome::ClosedEarly);
    LoadRewardedIfNeeded();
}

// -----------------------------------------------------------------------------------------------
// Private steps

// Taken out before it runs: each handler is answered at most once, and one that asks for another
// video keeps its new request.
void MediationAdsManager::AnswerPendingRewarded(RewardedOutcome outcome) {
    RewardedOutcomeCallback handler = std::exchange(pendingRewardedCallback, nullptr);
    if (handler) handler(outcome);
}

}  // namespace wendrimar
