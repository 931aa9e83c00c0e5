/*
 * Passes a banner's calls to the SDK, held weakly, while tracking its loaded, visible and
 * destroyed state. Once destroyed, a view ignores further loads, shows and hides.
 */
#include "sdk/direct_banner_view.h"

#include "sdk/simulated_direct_ads_sdk.h"

namespace sdk {

void DirectBannerView::LoadAd() {
    if (destroyed_) return;
    if (std::shared_ptr<SimulatedDirectAdsSdk> sdk = sdk_.lock())
        sdk->LoadBanner(shared_from_this());
}

void DirectBannerView::Show() {
    if (destroyed_) return;
    // Kept even before an ad has loaded, so IsOnScreen() turns true as soon as Loaded() runs.
    visible_ = true;
    if (std::shared_ptr<SimulatedDirectAdsSdk> sdk = sdk_.lock())
        sdk->RecordCall("Banner.Show", unit_);
}

void DirectBannerView::Hide() {
    if (destroyed_) return;
    visible_ = false;
    if (std::shared_ptr<SimulatedDirectAdsSdk> sdk = sdk_.lock())
        sdk->RecordCall("Banner.Hide", unit_);
}

void DirectBannerView::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (std::shared_ptr<SimulatedDirectAdsSdk> sdk = sdk_.lock())
        sdk->RecordCall("Banner.Destroy", unit_);
}

void DirectBannerView::Loaded(std::string response) {
    loaded_ = true;
    response_ = std::move(response);
}

}  // namespace sdk
