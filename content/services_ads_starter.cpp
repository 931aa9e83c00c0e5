#include "content/services_ads_starter.h"

#include "engine/application.h"
#include "startup/mediation_ads_manager.h"

namespace wendrimar {

void ServicesAdsStarter::Start() {
    MediationAdsManager* ads = MediationAdsManager::Instance(App());
    // A reloaded scene finds the ads already running (or starting): nothing to hand over again.
    if (ads == nullptr || ads->AreAdsInitialized() || ads->IsInitInProgress()) return;
    ads->SetShowMediationBanner(kDefaultBannerState);
    ads->SetInterstitialsCooldown(kDefaultInterstitialCooldown);
    ads->InitMediationAds();
}

}  // namespace wendrimar
