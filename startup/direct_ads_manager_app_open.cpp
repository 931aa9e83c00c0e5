// The app-open ad: one kept loaded, good for four hours, shown on a return to the foreground and
// when the menu asks.
#include <chrono>
#include <string>

#include "engine/objects/application.h"
#include "sdk/direct_app_open_ad.h"
#include "sdk/simulated_direct_ads_sdk.h"
#include "startup/direct_ads_manager.h"

namespace wendrimar {

void DirectAdsManager::LoadAppOpenAd() {
    // Runs when the SDK is ready and again after an ad closes or fails to open. The unit is
    // deciphered before the old ad is destroyed, so a missing or unreadable unit leaves the
    // current ad in place.
    if (!sdkInitialized) return;
    const std::optional<std::string> unit = DecipherUnit(appOpenAdUnit, "app-open ad");
    if (!unit) return;
    if (appOpenAd) {
        appOpenAd->Destroy();
        appOpenAd.reset();
    }
    engine::Ref<DirectAdsManager> self(this);
    sdk::SimulatedDirectAdsSdk::Of(App()).LoadAppOpenAd(
        *unit, [self](std::shared_ptr<sdk::DirectAppOpenAd> ad, sdk::OptionalDirectAdError error) {
            if (DirectAdsManager* manager = self.Get()) manager->OnAppOpenAdLoaded(ad, error);
        });
}

void DirectAdsManager::OnAppOpenAdLoaded(const std::shared_ptr<sdk::DirectAppOpenAd>& ad,
                                         const sdk::OptionalDirectAdError& error) {
    // A failed load changes neither the ad held nor its expiry time, and no new request is made
    // from here.
    if (!ad || error) {
        LogError("App open ad failed to load an ad with error : " +
                 (error ? error->message : std::string("no ad")));
        return;
    }
    LogInfo("App open ad loaded with response : " + ad->GetResponseInfo());
    // The lifetime counts from the answer, not from the request: an ad arriving at 10:00 on the
    // local clock counts as available until just before 14:00.
    appOpenAdExpireTime = App().localClock().Now() + kAppOpenAdLifetime;
    // An ad that was loaded meanwhile (a second load answering late) goes; this one is kept.
    if (appOpenAd && appOpenAd != ad) appOpenAd->Destroy();
    appOpenAd = ad;
    HookAppOpenAd(*ad);
}

// Handlers are added with +=, so hooking the same ad twice would log each event twice and request
// two ads after one closing. The handlers hold a handle to the manager and fall silent once it is
// gone.
void DirectAdsManager::HookAppOpenAd(sdk::DirectAppOpenAd& ad) {
    engine::Ref<DirectAdsManager> self(this);
    ad.OnAdPaid += [self](sdk::DirectAdValue value) {
        if (DirectAdsManager* m = self.Get())
            m->LogInfo(WithPaidValue("App open ad paid {0} {1}.", value));
    };
    ad.OnAdImpressionRecorded += [self] {
        if (DirectAdsManager* m = self.Get()) m->LogInfo("App open ad recorded an impression.");
    };
    ad.OnAdClicked += [self] {
        if (DirectAdsManager* m = self.Get()) m->LogInfo("App open ad was clicked.");
    };
    ad.OnAdFullScreenContentOpened += [self] {
        if (DirectAdsManager* m = self.Get()) m->LogInfo("App open ad full screen content opened.");
    };
    ad.OnAdFullScreenContentClosed += [self] {
        if (DirectAdsManager* m = self.Get()) {
            m->LogInfo("App open ad full screen content closed.");
            // The next ad is requested as soon as this one closes, so that one can be ready for a
            // later return to the foreground.
            m->LoadAppOpenAd();
        }
    };
    ad.OnAdFullScreenContentFailed += [self](sdk::DirectAdError error) {
        if (DirectAdsManager* m = self.Get()) {
            m->LogError("App open ad failed to open full screen content with error : " +
                        error.message);
            m->LoadAppOpenAd();
        }
    };
}

// The pointer is tested before CanShowAd is called on it; with no ad loaded the answer is simply
// false.
bool DirectAdsManager::IsAppOpenAdAvailable() const {
    return sdkInitialized && appOpenAd && appOpenAd->CanShowAd() &&
           App().localClock().Now() < appOpenAdExpireTime;
}

void DirectAdsManager::ShowAppOpenAd() {
    if (!sdkInitialized || !_appOpenAdsSystemIsON) return;
    if (appOpenAd && appOpenAd->CanShowAd()) {
        appOpenAd->Show();
        return;
    }
    LogError("App open ad is not ready yet.");
}

// Two checks apply on a return to the foreground: IsAppOpenAdAvailable looks at the ad itself,
// while ShowAppOpenAd adds the _appOpenAdsSystemIsON switch. With the switch off, a loaded ad
// stays unshown.
void DirectAdsManager::OnAppStateChanged(sdk::DirectAppState state) {
    if (state == sdk::DirectAppState::Foreground && IsAppOpenAdAvailable()) ShowAppOpenAd();
}

}  // namespace wendrimar
