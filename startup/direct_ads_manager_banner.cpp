// The direct network's banner, when the ads section gives the banner to this network.
#include <string>

#include "engine/objects/application.h"
#include "sdk/direct_banner_view.h"
#include "sdk/simulated_direct_ads_sdk.h"
#include "startup/direct_ads_manager.h"
#include "startup/mediation_ads_state_manager.h"

namespace wendrimar {

void DirectAdsManager::InitializeAndShowBannerAd() {
    bannerWanted = true;  // the ads state asked for it: the options form restarts it too
    // Loading goes through a coroutine, so this may be called before the SDK has started.
    StartCoroutine(WaitSdkThenLoadBanner());
}

void DirectAdsManager::CheckBannerStateAfterGdprOptions() {
    if (bannerWanted) StartCoroutine(WaitSdkThenLoadBanner());
}

// Looks at the flag every half second, with no time limit. If the SDK is already up, the loop is
// skipped and the banner loads without a wait.
engine::Routine DirectAdsManager::WaitSdkThenLoadBanner() {
    while (!sdkInitialized) {
        co_await engine::WaitForSeconds(kSdkPollSeconds);
    }
    LoadBanner();
}

bool DirectAdsManager::AdsBlocked() {
    const MediationAdsStateManager* state = MediationAdsStateManager::Instance(App());
    // Without an ads state manager nothing counts as blocked, and the banner may load.
    return state != nullptr && state->adsInitBlocked;
}

void DirectAdsManager::LoadBanner() {
    // A start-up finishing after the ads were turned off for the run must not bring a banner.
    if (AdsBlocked()) return;
    // An existing view is used again, so a unit or bannerPosition changed after its creation has
    // no effect on it until DestroyBannerView drops it and a later load builds a new one.
    if (!bannerView) CreateBannerView();
    if (!bannerView) return;  // no unit to ask for
    bannerView->LoadAd();
    HookBannerView(*bannerView);
}

void DirectAdsManager::CreateBannerView() {
    if (bannerView) {
        bannerView->Destroy();
        bannerView.reset();
    }
    const std::optional<std::string> unit = DecipherUnit(bannerAdUnit, "banner");
    if (!unit) return;
    bannerView = sdk::SimulatedDirectAdsSdk::Of(App()).CreateBannerView(
        *unit, sdk::DirectAdSize::Banner(), sdk::DirectAdPositionFromCode(bannerPosition));
}

void DirectAdsManager::HookBannerView(sdk::DirectBannerView& view) {
    // The weak pointer tells whether this very view is hooked. Once a view has been freed it locks
    // to null, so a new view is hooked even if it lands at the same address.
    if (hookedBannerView_.lock().get() == &view) return;
    hookedBannerView_ = view.weak_from_this();
    engine::Ref<DirectAdsManager> self(this);
    // The view keeps its own handlers, so a shared pointer to the view captured in one would keep
    // the view alive for good; the weak pointer avoids that cycle.
    std::weak_ptr<sdk::DirectBannerView> weakView = view.weak_from_this();
    view.OnBannerAdLoaded += [self, weakView] {
        DirectAdsManager* m = self.Get();
        std::shared_ptr<sdk::DirectBannerView> loaded = weakView.lock();
        if (m == nullptr || !loaded) return;
        m->LogInfo("Banner view loaded an ad with response : " + loaded->GetResponseInfo());
        // Checked again on arrival, because ads may have been turned off between the request in
        // LoadBanner and its answer.
        if (m->AdsBlocked()) {
            loaded->Hide();
            return;
        }
        loaded->Show();
    };
    view.OnBannerAdLoadFailed += [self](sdk::DirectAdError error) {
        if (DirectAdsManager* m = self.Get())
            m->LogError("Banner view failed to load an ad with error : " + error.message);
    };
    view.OnAdPaid += [self](sdk::DirectAdValue value) {
        if (DirectAdsManager* m = self.Get())
            m->LogInfo(WithPaidValue("Banner view paid {0} {1}.", value));
    };
    view.OnAdImpressionRecorded += [self] {
        if (DirectAdsManager* m = self.Get()) m->LogInfo("Banner view recorded an impression.");
    };
    view.OnAdClicked += [self] {
        if (DirectAdsManager* m = self.Get()) m->LogInfo("Banner view was clicked.");
    };
    view.OnAdFullScreenContentOpened += [self] {
        if (DirectAdsManager* m = self.Get()) m->LogInfo("Banner view full screen content opened.");
    };
    view.OnAdFullScreenContentClosed += [self] {
        if (DirectAdsManager* m = self.Get()) m->LogInfo("Banner view full screen content closed.");
    };
}

// The view is kept, so the next LoadBanner loads into it instead of creating another.
void DirectAdsManager::HideBannerView() {
    if (bannerView) bannerView->Hide();
}

// bannerWanted is left untouched: after this, CheckBannerStateAfterGdprOptions can still bring up
// a new view if the banner was wanted.
void DirectAdsManager::DestroyBannerView() {
    if (!bannerView) return;
    bannerView->Destroy();
    bannerView.reset();
}

bool DirectAdsManager::isBannerShown() const {
    return bannerView && bannerView->IsOnScreen();
}

}  // namespace wendrimar
