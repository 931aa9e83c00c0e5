#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/component.h"
#include "engine/time/local_clock.h"
#include "engine/time/routine.h"
#include "sdk/direct_ad_types.h"
#include "sdk/simulated_consent_sdk.h"

namespace engine {
class Application;
}

namespace sdk {
class DirectAppOpenAd;
class DirectBannerView;
}  // namespace sdk

namespace wendrimar {

struct AppOpenAdsMetaData;

// The ad network the game uses directly: its user-consent steps (the consent information, the
// custom pop-up and the network's consent form), its start-up, one app-open ad kept loaded (good
// for 4 hours, shown on a return to the foreground and when the menu asks), and the banner when
// the ads section gives the banner to this network.
//
// Every consent request keeps its own callback and has it called exactly once: when the update
// fails, when no form is needed, or when the form step it waited for ends. (With one shared slot a
// later request would replace the consent scene's callback and the first scene would wait for
// ever.) While a form step is under way, further requests that need the form wait for the same
// step: the form is shown once and its end answers all of them.
//
// The network and its consent component report from their own thread; every report reaches this
// manager through the engine's post queue, on the main thread, so nothing here is touched by two
// threads at once. The flags stay atomic for whatever reads them from elsewhere.
//
// A persistent single instance: the first one is kept for the whole run.
class DirectAdsManager : public engine::Component {
public:
    using Callback = std::function<void()>;

    static constexpr const char* kAppOpenRegisteredPrefKey = "RegistredOpenAppPRef";
    static constexpr const char* kPlayerIsInEeaPrefKey = "PrefPlayerIsInEEA";
    // "wendrimar/direct/app-open/main", enciphered.
    static constexpr const char* kBuiltInAppOpenAdUnit =
        "O30EOjs2E6jra2Q7z3x/GrK/bLIf0A1Cr+ilyd/nB8I=";
    static constexpr std::chrono::hours kAppOpenAdLifetime{4};
    static constexpr float kSdkPollSeconds = 0.5f;

    bool AppOpenAdShownAtStartUp = false;
    int bannerPosition = 0;  // the direct network's position code, 0 = top; set by the ads state

private:
    bool _appOpenAdsSystemIsON = false;
    std::string androidAppOpenAdUnit = kBuiltInAppOpenAdUnit;
    std::string androidBannerAdUnit;  // none built in: a banner needs a remote unit
    std::string appOpenAdUnit;
    std::string bannerAdUnit;
    std::shared_ptr<sdk::DirectAppOpenAd> appOpenAd;
    std::shared_ptr<sdk::DirectBannerView> bannerView;
    engine::LocalDateTime appOpenAdExpireTime{};
    std::atomic<bool> sdkInitialized{false};
    bool bannerWanted = false;
    int appOpenInMainMenuFrequency = 0;
    int appOpenInMainMenuImpCounter = 0;
    std::atomic<bool> consentInfoUpdated{false};
    std::atomic<bool> consentInfoUpdateFailed{false};
    std::atomic<bool> consentInitInProgress{false};
    bool showGdprOptions = true;
    std::string appOpenRegisteredPrefKey = kAppOpenRegisteredPrefKey;

    // One pending consent request: its callback, called once.
    struct ConsentRequest {
        Callback callback;
        bool answered = false;
    };
    std::vector<std::shared_ptr<ConsentRequest>> formWaiters_;
    bool formStepUnderWay_ = false;
    // The banner view whose events are hooked: a view is hooked once, however often it loads.
    std::weak_ptr<sdk::DirectBannerView> hookedBannerView_;
    int appStateSubscription_ = 0;

public:
    static DirectAdsManager* Instance(engine::Application& app);

    // --- Properties ------------------------------------------------------------------------------
    bool ShowGdprOptions() const { return showGdprOptions; }
    int AppOpenInMainMenuFrequency() const { return appOpenInMainMenuFrequency; }
    void SetAppOpenInMainMenuFrequency(int value) { appOpenInMainMenuFrequency = value; }
    int AppOpenInMainMenuImpCounter() const { return appOpenInMainMenuImpCounter; }
    void SetAppOpenInMainMenuImpCounter(int value) { appOpenInMainMenuImpCounter = value; }
    void SetBannerPosition(int position) { bannerPosition = position; }
    bool appOpenAdsSystemIsON() const { return _appOpenAdsSystemIsON; }
    bool isSdkInitialized() const { return sdkInitialized.load(); }
    bool isBannerWanted() const { return bannerWanted; }
    bool isConsentInitInProgress() const { return consentInitInProgress.load(); }
    const std::string& currentAppOpenAdUnit() const { return appOpenAdUnit; }
    const std::string& currentBannerAdUnit() const { return bannerAdUnit; }
    bool hasAppOpenAd() const { return appOpenAd != nullptr; }
    engine::LocalDateTime AppOpenAdExpireTime() const { return appOpenAdExpireTime; }
    // The banner view is loaded and on screen.
    bool isBannerShown() const;

    // --- Lifecycle -------------------------------------------------------------------------------
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // --- Remote metadata -------------------------------------------------------------------------
    void SetSpecialDirectRemoteData(bool useRemoteBannerUnit,
                                    const std::optional<std::string>& bannerUnit, bool showOptions);
    void AfterMetadataGrabbing(const AppOpenAdsMetaData& section, bool wanted);
    void OnMetaDataGrabFail();

    // --- Consent and start-up --------------------------------------------------------------------
    // The flag has no effect; callers pass false.
    void UpdateConsentInformation(Callback callback, bool flag);
    void CheckConsentAndInitMobileAds();
    void InitTheMobileAdsSdk();

    // --- App-open ad -----------------------------------------------------------------------------
    bool IsAppOpenAdAvailable() const;
    void ShowAppOpenAd();
    void OnAppStateChanged(sdk::DirectAppState state);

    // --- Banner ----------------------------------------------------------------------------------
    // The banner is wanted; it loads once the SDK is ready.
    void InitializeAndShowBannerAd();
    void CheckBannerStateAfterGdprOptions();
    void HideBannerView();
    void DestroyBannerView();

private:
    engine::Routine ConsentAndInitRoutine();
    void OnConsentInfoUpdated(const std::shared_ptr<ConsentRequest>& request,
                              const sdk::OptionalConsentError& error);
    void ShowConsentFormOnMainThread();
    void LoadAndShowConsentForm();
    void OnConsentFormDismissed(const sdk::OptionalConsentError& error);
    void AfterConsentFormDismissed(const sdk::OptionalConsentError& error);
    void OnSdkInitialized();
    // Queues on the main-thread dispatcher; without one (a run started past the first scene)
    // the step runs at once: every report already arrives on the main thread.
    void RunOnMainThread(std::function<void()> step, bool switchOn);
    static void Complete(ConsentRequest& request);
    sdk::SimulatedConsentSdk& ConsentSdk();

    void LoadAppOpenAd();
    void OnAppOpenAdLoaded(const std::shared_ptr<sdk::DirectAppOpenAd>& ad,
                           const sdk::OptionalDirectAdError& error);
    void HookAppOpenAd(sdk::DirectAppOpenAd& ad);

    engine::Routine WaitSdkThenLoadBanner();
    void LoadBanner();
    void CreateBannerView();
    void HookBannerView(sdk::DirectBannerView& view);
    // Ads held off for this run (the remote settings turned them off) get no banner.
    bool AdsBlocked();

    // The unit in clear, or none when it does not decipher (logged, except the empty built-in
    // banner unit, which only means there is no banner).
    std::optional<std::string> DecipherUnit(const std::string& enciphered, std::string_view what);
    static std::string WithPaidValue(std::string text, const sdk::DirectAdValue& value);
    void LogInfo(const std::string& text);
    void LogError(const std::string& text);
};

}  // namespace wendrimar
