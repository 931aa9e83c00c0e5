// Hands the document's sections to their managers, or tells every manager that none will come.
// The two orders differ (the mediation ads state comes second on failure); both are fixed.
#include "engine/objects/application.h"
#include "publishing/cross_promo_manager.h"
#include "publishing/events_system_manager.h"
#include "publishing/more_g_manager.h"
#include "publishing/new_rating_manager.h"
#include "publishing/one_game_promo_manager.h"
#include "publishing/remote_special_game_flags.h"
#include "publishing/servers_synchronization_manager.h"
#include "publishing/social_media_manager.h"
#include "startup/direct_ads_manager.h"
#include "startup/mediation_ads_state_manager.h"

namespace wendrimar {

namespace {
// The direct network shows the banner only when the ads section gives it the banner.
constexpr int kDirectBannerProvider = 1;
}  // namespace

void EventsSystemManager::Skipped(std::string_view manager, std::string_view why) {
    App().trace().Record("metadata", std::string(manager) + " skipped: " + std::string(why));
}

// The monitor's report goes to the trace either way, so a run shows when the fetcher gave up.
void EventsSystemManager::TellTheMonitorTheFetchFailed(bool useSavedValue) {
    const std::string call = std::string("ServersSynchronizationManager.OnMetaDataGrabFail(") +
                             (useSavedValue ? "useSavedValue true)" : "useSavedValue false)");
    ServersSynchronizationManager* monitor = ServersSynchronizationManager::Instance(App());
    if (monitor == nullptr) {
        Skipped(call, "no live instance");
        return;
    }
    App().trace().Record("metadata", call);
    monitor->OnMetaDataGrabFail(useSavedValue);
}

void EventsSystemManager::DispatchMetaData() {
    const AllGameMetaData& document = *_readAllGameMetaData;
    const AdsMetaData& ads = document.adsMetaData;
    const bool directBannerWanted =
        ads.BannerStateIsON && ads.BannerProvider == kDirectBannerProvider;
    if (DirectAdsManager* direct = DirectAdsManager::Instance(App())) {
        direct->SetSpecialDirectRemoteData(ads.useSdkBannerI7, ads.alienSdkBannerWareArm,
                                           document.appOpenAdsMetaData.showGdprOptions);
        direct->AfterMetadataGrabbing(document.appOpenAdsMetaData, directBannerWanted);
    } else {
        Skipped("DirectAdsManager", "no live instance");
    }
    if (SocialMediaManager* social = SocialMediaManager::instance(App()))
        social->AfterMetadataGrabbing(document.socialMetaData);
    else
        Skipped("SocialMediaManager", "no live instance");
    if (MoreGManager* moreGames = MoreGManager::Instance(App()))
        moreGames->AfterMetadataGrabbing(document.moreGamesPromMetaData);
    else
        Skipped("MoreGManager", "no live instance");
    if (ServersSynchronizationManager* monitor = ServersSynchronizationManager::Instance(App()))
        monitor->AfterMetadataGrabbing(document.internetMonitorMetaData);
    else
        Skipped("ServersSynchronizationManager", "no live instance");
    if (OneGamePromoManager* promo = OneGamePromoManager::Instance(App()))
        promo->AfterMetadataGrabbing(document.oneGamePromoMetaData);
    else
        Skipped("OneGamePromoManager", "no live instance");
    if (NewRatingManager* rating = NewRatingManager::Instance(App()))
        rating->AfterMetadataGrabbing(document.ratingManagerMetaData);
    else
        Skipped("NewRatingManager", "no live instance");
    if (CrossPromoManager* promo = CrossPromoManager::Instance(App()))
        promo->AfterMetadataGrabbing(document.crossPromoMetaData);
    else
        Skipped("CrossPromoManager.AfterMetadataGrabbing", "no live instance");
    if (MediationAdsStateManager* state = MediationAdsStateManager::Instance(App()))
        state->AfterMetadataGrabbing(ads);
    else
        Skipped("MediationAdsStateManager", "no live instance");
    RemoteSpecialGameFlags::ApplyRemoteData(App(),
                                            document.specialGameMetaData.showIntroVideoAtStart);
}

void EventsSystemManager::DispatchMetaDataFailure() {
    if (DirectAdsManager* direct = DirectAdsManager::Instance(App()))
        direct->OnMetaDataGrabFail();
    else
        Skipped("DirectAdsManager", "no live instance");
    if (MediationAdsStateManager* state = MediationAdsStateManager::Instance(App()))
        state->OnMetaDataGrabFail();
    else
        Skipped("MediationAdsStateManager", "no live instance");
    if (SocialMediaManager* social = SocialMediaManager::instance(App()))
        social->OnMetaDataGrabFail();
    else
        Skipped("SocialMediaManager", "no live instance");
    if (MoreGManager* moreGames = MoreGManager::Instance(App()))
        moreGames->OnMetaDataGrabFail();
    else
        Skipped("MoreGManager", "no live instance");
    TellTheMonitorTheFetchFailed(false);
    if (OneGamePromoManager* promo = OneGamePromoManager::Instance(App()))
        promo->OnMetaDataGrabFail();
    else
        Skipped("OneGamePromoManager", "no live instance");
    if (NewRatingManager* rating = NewRatingManager::Instance(App()))
        rating->OnMetaDataGrabFail();
    else
        Skipped("NewRatingManager", "no live instance");
    if (CrossPromoManager* promo = CrossPromoManager::Instance(App()))
        promo->OnMetaDataGrabFail();
    else
        Skipped("CrossPromoManager.OnMetaDataGrabFail", "no live instance");
    RemoteSpecialGameFlags::OnRemoteDataFailed(App());
}

}  // namespace wendrimar
