#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/routine.h"
#include "sdk/simulated_consent_sdk.h"

namespace engine {
class Application;
}

namespace wendrimar {

struct AppOpenAdsMetaData;

// The ad network the game uses directly: its user-consent steps (the consent information, the
// custom pop-up and the network's consent form), its start-up, and what the remote metadata
// says about app-open ads and the direct banner.
//
// Every consent request keeps its own callback and has it called exactly once: when the update
// fails, when no form is needed, or when the form step it waited for ends. (With one shared slot a
// later request would replace the consent scene's callback and the first scene would wait for
// ever.) While a form step is under way, further requests that need the form wait for the same
// step: the form is shown once and its end answers all of them.
//
// A persistent single instance: the first one is kept for the whole run.
class DirectAdsManager : public engine::Component {
public:
    using Callback = std::function<void()>;

    static constexpr const char* kAppOpenRegisteredPrefKey = "RegistredOpenAppPRef";
    static constexpr const char* kPlayerIsInEeaPrefKey = "PrefPlayerIsInEEA";

    bool AppOpenAdShownAtStartUp = false;
    int bannerPosition = 0;  // the direct network's position code, 0 = top

private:
    bool _appOpenAdsSystemIsON = false;
    std::string androidAppOpenAdUnit;
    std::string androidBannerAdUnit;
    std::string appOpenAdUnit;
    std::string bannerAdUnit;
    bool sdkInitialized = false;
    bool bannerWanted = false;
    int appOpenInMainMenuFrequency = 0;
    int appOpenInMainMenuImpCounter = 0;
    bool consentInfoUpdated = false;
    bool consentInfoUpdateFailed = false;
    bool consentInitInProgress = false;
    bool showGdprOptions = true;
    std::string appOpenRegisteredPrefKey = kAppOpenRegisteredPrefKey;

    // One pending consent request: its callback, called once.
    struct ConsentRequest {
        Callback callback;
        bool answered = false;
    };
    std::vector<std::shared_ptr<ConsentRequest>> formWaiters_;
    bool formStepUnderWay_ = false;
    bool bannerShown_ = false;
    bool appOpenAdLoaded_ = false;

public:
    static DirectAdsManager* Instance(engine::Application& app);

    // --- Properties ------------------------------------------------------------------------------
    bool ShowGdprOptions() const { return showGdprOptions; }
    int AppOpenInMainMenuFrequency() const { return appOpenInMainMenuFrequency; }
    void SetAppOpenInMainMenuFrequency(int value) { appOpenInMainMenuFrequency = value; }
    int AppOpenInMainMenuImpCounter() const { return appOpenInMainMenuImpCounter; }
    void SetAppOpenInMainMenuImpCounter(int value) { appOpenInMainMenuImpCounter = value; }
    bool appOpenAdsSystemIsON() const { return _appOpenAdsSystemIsON; }
    bool isSdkInitialized() const { return sdkInitialized; }
    bool isBannerWanted() const { return bannerWanted; }
    bool isConsentInitInProgress() const { return consentInitInProgress; }
    const std::string& currentAppOpenAdUnit() const { return appOpenAdUnit; }
    const std::string& currentBannerAdUnit() const { return bannerAdUnit; }

    // --- Lifecycle -------------------------------------------------------------------------------
    void Awake() override;
    void Start() override;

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
    // No app-open ad is loaded in this build yet, so none is ever available.
    bool IsAppOpenAdAvailable() const;
    void ShowAppOpenAd();

    // --- Banner ----------------------------------------------------------------------------------
    // Wants the banner and shows it once the SDK is ready.
    void InitializeAndShowBannerAd();
    void DestroyBannerView();
    bool isBannerShown() const { return bannerShown_; }

private:
    engine::Routine ConsentAndInitRoutine();
    void OnConsentInfoUpdated(const std::shared_ptr<ConsentRequest>& request,
                              const sdk::OptionalConsentError& error);
    void ShowConsentFormOnMainThread();
    void LoadAndShowConsentForm();
    void OnConsentFormDismissed(const sdk::OptionalConsentError& error);
    void AfterConsentFormDismissed(const sdk::OptionalConsentError& error);
    void OnSdkInitialized();
    void ShowBanner();
    // Queues on the main-thread dispatcher; without one (a run started past the first scene)
    // the step runs at once, since the stand-in SDK answers on the main thread anyway.
    void RunOnMainThread(std::function<void()> step, bool switchOn);
    static void Complete(ConsentRequest& request);
    sdk::SimulatedConsentSdk& ConsentSdk();
};

}  // namespace wendrimar
