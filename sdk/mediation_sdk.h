#pragma once

#include <string>
#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/event.h"
#include "engine/objects/ref.h"
#include "sdk/mediation_types.h"

namespace engine {
class Application;
}

namespace sdk {

// The ad mediation SDK as the game sees it: one SDK that fronts many ad networks, initialised
// once with an app key, holding at most one interstitial, one rewarded video and one banner.
//
// Every report is delivered on the engine's main thread, during a frame, so handlers may touch
// game state directly. When a rewarded video is watched to the end, `rewardedEarned` comes before
// `rewardedClosed`.
//
// The SDK lives on an object of its own that survives scene loads; the one an application uses
// is found through Installed().
class MediationSdk : public engine::Component {
public:
    // Initialisation.
    engine::Event<> initCompleted;

    // Interstitials.
    engine::Event<> interstitialReady;
    engine::Event<AdError> interstitialLoadFailed;
    engine::Event<> interstitialOpened;
    engine::Event<> interstitialShown;
    engine::Event<AdError> interstitialShowFailed;
    engine::Event<> interstitialClicked;
    engine::Event<> interstitialClosed;

    // Rewarded videos.
    engine::Event<> rewardedAvailable;
    engine::Event<> rewardedUnavailable;
    engine::Event<> rewardedOpened;
    engine::Event<AdError> rewardedShowFailed;
    engine::Event<Reward> rewardedEarned;
    engine::Event<> rewardedClicked;
    engine::Event<> rewardedClosed;

    // Banner.
    engine::Event<> bannerLoaded;
    engine::Event<AdError> bannerLoadFailed;
    engine::Event<> bannerClicked;
    engine::Event<> bannerScreenPresented;
    engine::Event<> bannerScreenDismissed;
    engine::Event<> bannerLeftApplication;

    // The SDK this application talks to, or none when none was installed.
    static MediationSdk* Installed(engine::Application& app);

    void Awake() override;

    // Settings, made before initialisation.
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void SetNetworkStateTracking(bool track) = 0;
    virtual void SetConsent(bool granted) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void SetAdaptersDebug(bool enabled) = 0;
    virtual void LaunchTestSuite() = 0;

    // Reports initCompleted when done.
    virtual void Init(const std::string& appKey, const std::vector<AdUnit>& adUnits) = 0;

    // Reports interstitialReady or interstitialLoadFailed.
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    // Reports opened, shown and closed, or interstitialShowFailed.
    virtual void ShowInterstitial() = 0;

    // Reports rewardedAvailable or rewardedUnavailable.
    virtual void LoadRewardedVideo() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    // Reports opened, then rewardedEarned when watched to the reward, then closed; or
    // rewardedShowFailed.
    virtual void ShowRewardedVideo() = 0;

    // Reports bannerLoaded or bannerLoadFailed.
    virtual void LoadBanner(const BannerSize& size, BannerPosition position) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;

    // The application went to the background (true) or came back (false).
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace sdk
