// The mediation banner: loading, showing, hiding and the SDK's banner reports.
#include "startup/mediation_ads_manager.h"

namespace wendrimar {

void MediationAdsManager::LoadMediationBanner() {
    sdk::BannerSize size = sdk::BannerSize::Standard();
    size.SetAdaptive(true);
    Sdk().LoadBanner(size, _mediationBannerPos);
}

void MediationAdsManager::HideBanners() {
    Sdk().HideBanner();
}

void MediationAdsManager::reShowBanners() {
    Sdk().DisplayBanner();
}

// -----------------------------------------------------------------------------------------------
// Reports

// A banner goes on screen as it loads; it stays there only while one is wanted.
void MediationAdsManager::OnMediationBannerLoaded() {
    bannerRetryCount = 0;
    if (_showMediationBanner && !AdsInitBlocked())
        reShowBanners();
    else
        HideBanners();
}

void MediationAdsManager::OnMediationBannerLoadFailed(sdk::AdError) {
    ++bannerRetryCount;
    Invoke("LoadMediationBanner", RetryDelay(bannerRetryCount));
}

}  // namespace wendrimar
