// Interstitials: the request, the cooldown and the SDK's interstitial reports.
#include <utility>

#include "engine/objects/application.h"
#include "startup/mediation_ads_manager.h"

namespace wendrimar {

void MediationAdsManager::ShowInterstitialsAds(InterstitialCallback action) {
    if (_adsInitialized && CooldownPassed()) {
        if (Sdk().IsInterstitialReady()) {
            pendingInterstitialCallback = std::move(action);
            restartCooldownOnClose = true;
            Sdk().ShowInterstitial();
            statics().lastInterstitialTime = Now();
            return;
        }
        LoadInterstitialIfNeeded();
    }
    if (action) action();
}

void MediationAdsManager::ForceShowInterstitialAds(InterstitialCallback action,
                                                   bool countCooldown) {
    if (_adsInitialized && Sdk().IsInterstitialReady()) {
        pendingInterstitialCallback = std::move(action);
        restartCooldownOnClose = countCooldown;
        Sdk().ShowInterstitial();
        if (countCooldown) statics().lastInterstitialTime = Now();
        return;
    }
    if (_adsInitialized) LoadInterstitialIfNeeded();
    if (action) action();
}

bool MediationAdsManager::CanShowInterstitialNow() {
    return _adsInitialized && CooldownPassed() && IsInterstitialAdAvailable();
}

bool MediationAdsManager::CanShowForcedInterstitialsAdsNow() {
    return _adsInitialized && IsInterstitialAdAvailable();
}

float MediationAdsManager::ElapsedTimeSinceLastInterstitial() const {
    return static_cast<float>(Now() - statics().lastInterstitialTime);
}

bool MediationAdsManager::IsInterstitialAdAvailable() {
    return Sdk().IsInterstitialReady();
}

void MediationAdsManager::LoadInterstitialIfNeeded() {
    if (!Sdk().IsInterstitialReady()) Sdk().LoadInterstitial();
}

// -----------------------------------------------------------------------------------------------
// Reports

void MediationAdsManager::OnInterstitialReady() {
    interstitialRetryCount = 0;
}

void MediationAdsManager::OnInterstitialLoadFailed(sdk::AdError) {
    ++interstitialRetryCount;
    Invoke("LoadInterstitialIfNeeded", RetryDelay(interstitialRetryCount));
}

// A failure to show answers the caller but leaves the cooldown where the show put it.
void MediationAdsManager::OnInterstitialShowFailed(sdk::AdError) {
    LoadInterstitialIfNeeded();
    RunPendingInterstitialCallback();
}

void MediationAdsManager::OnInterstitialClosed() {
    LoadInterstitialIfNeeded();
    RunPendingInterstitialCallback();
    if (restartCooldownOnClose) statics().lastInterstitialTime = Now();
}

// -----------------------------------------------------------------------------------------------
// Private steps

// Strictly more than the cooldown: a request at exactly the cooldown still shows nothing.
bool MediationAdsManager::CooldownPassed() const {
    return Now() - statics().lastInterstitialTime > static_cast<double>(_interstitialCooldown);
}

// The action is taken out before it runs, so that a second close or failure report of the same
// interstitial runs nothing, and an action that asks for another ad is not undone afterwards.
void MediationAdsManager::RunPendingInterstitialCallback() {
    InterstitialCallback action = std::exchange(pendingInterstitialCallback, nullptr);
    if (action) action();
}

}  // namespace wendrimar
