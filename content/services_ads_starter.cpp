#include "content/services_ads_starter.h"

#include "engine/objects/application.h"
#include "startup/mediation_ads_manager.h"
#include "startup/mediation_ads_state_manager.h"

namespace wendrimar {

void ServicesAdsStarter::Start() {
    // Once the game keeps its ads state, that state decides; ads it turned off stay off.
    if (MediationAdsStateManager::Instance(App()) != nullptr) return;
    MediationAdsManager* ads = MediationAdsManager::Instance(App());
    // A reloaded scene finds the ads already running (or starting): nothing to hand over again.
    if (ads == nullptr || ads->AreAdsInitialized() || ads->IsInitInProgress()) return;
    ads->SetShowMediationBanner(kDefaultBannerState);
    ads->SetInterstitialsCooldown(kDefaultInterstitialCooldown);
    ads->InitMediationAds();
}

}  // namespace wendrimar
