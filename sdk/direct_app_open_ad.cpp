/*
 * Shows and destroys an app-open ad through a weakly held SDK.
 */
#include "sdk/direct_app_open_ad.h"

#include "sdk/simulated_direct_ads_sdk.h"

namespace sdk {

void DirectAppOpenAd::Show() {
    std::shared_ptr<SimulatedDirectAdsSdk> sdk = sdk_.lock();
    if (!sdk) return;
    // Read before shown_ is set, since CanShowAd() is false from then on.
    const bool canShow = CanShowAd();
    shown_ = true;
    sdk->ShowAppOpenAd(shared_from_this(), canShow);
}

void DirectAppOpenAd::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (std::shared_ptr<SimulatedDirectAdsSdk> sdk = sdk_.lock())
        sdk->RecordCall("AppOpenAd.Destroy", unit_);
}

}  // namespace sdk
