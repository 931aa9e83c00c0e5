#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/objects/component.h"
#include "engine/objects/ref.h"
#include "engine/time/routine.h"
#include "sdk/mediation_sdk.h"
#include "sdk/mediation_types.h"
#include "startup/rewarded_outcome.h"

namespace engine {
class Application;
}

namespace wendrimar {

// The one gateway through which the game shows interstitials, rewarded videos and the mediation
// banner. It starts the mediation SDK once, keeps an interstitial and a rewarded video loaded,
// retries failed loads after 2, 4, 8 ... 128 seconds, keeps interstitials apart by a cooldown of
// real time, and turns the SDK's reports into the callers' callbacks.
//
// Callers that pause the game before asking for an ad resume it in their callback; this manager
// never touches the time scale or the sound itself. The contract they rely on:
//   - ShowInterstitialsAds: the action runs exactly once (none is fine): before the call returns
//     when no interstitial is shown, otherwise when the shown one closes or fails to show.
//   - ShowRewardedVideoForAReward: the handler gets true once the reward is earned (once both
//     reports are in, or when a reward comes within a short grace after the close), false when
//     ads are not running, nothing is loaded or the video fails to show. A video the player
//     closes before its reward is not answered at all. A new request replaces an unanswered
//     handler.
//   - ShowRewardedVideoForAnOutcome: the same request, answered once with how it ended, a video
//     closed early included (after the grace), for callers that must hear about it.
//
// A persistent single instance: the first one created is kept for the whole run and survives
// scene loads; a later duplicate destroys its own object when it is created.
class MediationAdsManager : public engine::Component {
public:
    using InterstitialCallback = std::function<void()>;
    using RewardedCallback = std::function<void(bool)>;
    using RewardedOutcomeCallback = std::function<void(RewardedOutcome)>;

    // The built-in app key, enciphered for TextDecryptor (it deciphers to the simulated SDK's
    // key). A setting, so that a build can carry another.
    // How long after a close without the reward a late reward report still counts, in real
    // seconds.
    static constexpr double kLateRewardGraceSeconds = 1.0;

    static constexpr const char* kDefaultEncipheredAppKey =
        "Pzf1fPbtQskBPcSzA123A2m3Y+Un7Dly8OrYFhfE0yc=";

    // Per application, what the game treats as static.
    struct Statics {
        double lastInterstitialTime = 0.0;  // real time since start-up
    };

private:
    bool _debugMediationIntegration = false;  // scene value: SDK test suite and diagnostics
    bool _adsInitialized = false;
    float _interstitialCooldown = 90.0f;  // real seconds between interstitials
    bool _showMediationBanner = false;
    sdk::BannerPosition _mediationBannerPos = sdk::BannerPosition::Top;
    bool initInProgress = false;
    InterstitialCallback pendingInterstitialCallback;
    RewardedOutcomeCallback pendingRewardedCallback;
    bool restartCooldownOnClose = true;
    int interstitialRetryCount = 0;
    int rewardedRetryCount = 0;
    int bannerRetryCount = 0;
    std::string appKey;  // deciphered; kept in memory only
    // The reward came in before the close; the answer goes out with the close.
    bool rewardEarnedBeforeClose = false;
    // Running between a close without the reward and the end of the grace for a late one.
    engine::RoutineHandle rewardGraceRoutine;
    std::string encipheredAppKey_ = kDefaultEncipheredAppKey;
    engine::Ref<sdk::MediationSdk> sdk_;
    engine::Ref<sdk::MediationSdk> handlersRegisteredOn_;

public:
    // The kept instance, or none.
    static MediationAdsManager* Instance(engine::Application& app);

    // --- Properties ------------------------------------------------------------------------------
    bool AreAdsInitialized() const { return _adsInitialized; }
    void SetAreAdsInitialized(bool initialized) { _adsInitialized = initialized; }
    float InterstitialsCooldown() const { return _interstitialCooldown; }
    void SetInterstitialsCooldown(float seconds) { _interstitialCooldown = seconds; }
    bool ShowMediationBanner() const { return _showMediationBanner; }
    void SetShowMediationBanner(bool show) { _showMediationBanner = show; }
    bool debugMediationIntegration() const { return _debugMediationIntegration; }
    void SetDebugMediationIntegration(bool debug) { _debugMediationIntegration = debug; }
    sdk::BannerPosition mediationBannerPos() const { return _mediationBannerPos; }
    bool IsInitInProgress() const { return initInProgress; }
    const std::string& encipheredAppKey() const { return encipheredAppKey_; }
    void SetEncipheredAppKey(std::string enciphered) { encipheredAppKey_ = std::move(enciphered); }
    // The SDK to drive; without one, the application's installed SDK (a simulated one is
    // installed when there is none).
    void SetSdk(sdk::MediationSdk& mediationSdk) {
        sdk_ = engine::Ref<sdk::MediationSdk>(&mediationSdk);
    }

    // --- Lifecycle -------------------------------------------------------------------------------
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    std::function<void()> FindInvokable(std::string_view methodName) override;

    // --- Ad requests -----------------------------------------------------------------------------
    void ShowInterstitialsAds(InterstitialCallback action);
    void ShowRewardedVideoForAReward(RewardedCallback resultHandler);
    void ShowRewardedVideoForAnOutcome(RewardedOutcomeCallback outcomeHandler);
    // Without the cooldown test; `countCooldown` says whether this one restarts the cooldown.
    void ForceShowInterstitialAds(InterstitialCallback action, bool countCooldown);

    // --- Queries ---------------------------------------------------------------------------------
    bool CanShowInterstitialNow();
    bool CanShowForcedInterstitialsAdsNow();
    float ElapsedTimeSinceLastInterstitial() const;
    bool IsInterstitialAdAvailable();
    bool IsRewardedVideoAdReady();

    // --- Operations ------------------------------------------------------------------------------
    void InitMediationAds();
    void HideBanners();
    void reShowBanners();
    void LoadInterstitialIfNeeded();
    void LoadRewardedIfNeeded();
    void LoadMediationBanner();

    // --- SDK reports -----------------------------------------------------------------------------
    void OnMediationInitCompleted();
    void OnInterstitialReady();
    void OnInterstitialLoadFailed(sdk::AdError error);
    void OnInterstitialShowFailed(sdk::AdError error);
    void OnInterstitialClosed();
    void OnRewardedAvailable();
    void OnRewardedUnavailable();
    void OnRewardedShowFailed(sdk::AdError error);
    void OnRewardedEarned(sdk::Reward reward);
    void OnRewardedClosed();
    void OnMediationBannerLoaded();
    void OnMediationBannerLoadFailed(sdk::AdError error);

private:
    // What the ads state manager decides for the start-up of the SDK.
    struct AdsStateSettings {
        sdk::BannerPosition mediationBannerPos = sdk::BannerPosition::Top;
        bool idKeyIsRemote = false;
        std::string remoteIdKey;
    };

    AdsStateSettings ReadAdsStateSettings() const;
    bool AdsInitBlocked() const;
    sdk::MediationSdk& Sdk();
    Statics& statics() const;
    double Now() const;
    bool CooldownPassed() const;
    void SendAudienceDeclarations(sdk::MediationSdk& mediationSdk);
    void RegisterAdHandlers(sdk::MediationSdk& mediationSdk);
    void RunPendingInterstitialCallback();
    void AnswerPendingRewarded(RewardedOutcome outcome);
    engine::Routine RewardGraceRoutine();
    void StopRewardGrace();
    // 2^min(7, failures) seconds.
    static float RetryDelay(int failures);
};

}  // namespace wendrimar
