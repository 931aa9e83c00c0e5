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

// Leaves a trace line instead of an error, because a manager without a live instance is an
// expected case.
void EventsSystemManager::Skipped(std::string_view manager, std::string_view why) {
    App().trace().Record("metadata", std::string(manager) + " skipped: " + std::string(why));
}

// The manager's type is deduced from the pointer, and the step runs before this returns and is not
// stored, so the lambdas below can capture locals by reference. The body is defined in this source
// file, so a call from another one would find no definition to instantiate.
template <class Manager, class Step>
void EventsSystemManager::WithLiveInstance(Manager* manager, std::string_view name, Step step) {
    if (manager == nullptr) {
        Skipped(name, "no live instance");
        return;
    }
    step(*manager);
}

// The monitor's report goes to the trace either way, so a run shows when the fetcher gave up.
void EventsSystemManager::TellTheMonitorTheFetchFailed(bool useSavedValue) {
    // The text names the call with its argument and serves both outcomes: as the record of the
    // call, or as the name of what was skipped.
    const std::string call = std::string("ServersSynchronizationManager.OnMetaDataGrabFail(") +
                             (useSavedValue ? "useSavedValue true)" : "useSavedValue false)");
    // WithLiveInstance is not used here because it leaves a trace only when the instance is
    // absent, and this call must be traced when it is made as well.
    ServersSynchronizationManager* monitor = ServersSynchronizationManager::Instance(App());
    if (monitor == nullptr) {
        Skipped(call, "no live instance");
        return;
    }
    App().trace().Record("metadata", call);
    monitor->OnMetaDataGrabFail(useSavedValue);
}

// Needs a document in _readAllGameMetaData, since dereferencing an empty optional is undefined;
// ApplyDocument fills it just before. A missing manager does not hold up the others, but an
// exception from one ends the hand-out, and a retry then starts again from the first manager.
void EventsSystemManager::DispatchMetaData() {
    const AllGameMetaData& document = *_readAllGameMetaData;
    const AdsMetaData& ads = document.adsMetaData;
    // Both conditions count: provider 1 with the banner state on gives true, while provider 1 with
    // the state off, or provider 2 with it on, gives false.
    const bool directBannerWanted =
        ads.BannerStateIsON && ads.BannerProvider == kDirectBannerProvider;
    WithLiveInstance(
        DirectAdsManager::Instance(App()), "DirectAdsManager", [&](DirectAdsManager& direct) {
            // This manager draws on two sections, ads and app-open ads. The special values are set
            // first, so they are in place when AfterMetadataGrabbing runs.
            direct.SetSpecialDirectRemoteData(ads.useSdkBannerI7, ads.alienSdkBannerWareArm,
                                              document.appOpenAdsMetaData.showGdprOptions);
            direct.AfterMetadataGrabbing(document.appOpenAdsMetaData, directBannerWanted);
        });
    WithLiveInstance(
        SocialMediaManager::instance(App()), "SocialMediaManager",
        [&](SocialMediaManager& social) { social.AfterMetadataGrabbing(document.socialMetaData); });
    WithLiveInstance(MoreGManager::Instance(App()), "MoreGManager", [&](MoreGManager& moreGames) {
        moreGames.AfterMetadataGrabbing(document.moreGamesPromMetaData);
    });
    WithLiveInstance(ServersSynchronizationManager::Instance(App()),
                     "ServersSynchronizationManager", [&](ServersSynchronizationManager& monitor) {
                         monitor.AfterMetadataGrabbing(document.internetMonitorMetaData);
                     });
    WithLiveInstance(OneGamePromoManager::Instance(App()), "OneGamePromoManager",
                     [&](OneGamePromoManager& promo) {
                         promo.AfterMetadataGrabbing(document.oneGamePromoMetaData);
                     });
    WithLiveInstance(NewRatingManager::Instance(App()), "NewRatingManager",
                     [&](NewRatingManager& rating) {
                         rating.AfterMetadataGrabbing(document.ratingManagerMetaData);
                     });
    // The name passed here is only text for the trace line; it includes the method so that a
    // skipped success can be told from a skipped failure.
    WithLiveInstance(CrossPromoManager::Instance(App()), "CrossPromoManager.AfterMetadataGrabbing",
                     [&](CrossPromoManager& promo) {
                         promo.AfterMetadataGrabbing(document.crossPromoMetaData);
                     });
    // Receives the whole ads section, the same one the direct banner decision above was taken
    // from, so both ads managers work from one set of values.
    WithLiveInstance(MediationAdsStateManager::Instance(App()), "MediationAdsStateManager",
                     [&](MediationAdsStateManager& state) { state.AfterMetadataGrabbing(ads); });
    // Called with the application and not through an instance, so there is no live-instance check
    // and no skip line for this step.
    RemoteSpecialGameFlags::ApplyRemoteData(App(),
                                            document.specialGameMetaData.showIntroVideoAtStart);
}

// Runs from OnFailedAttempt once the retries are used up. It needs no document, so
// _readAllGameMetaData may be empty here. Each manager with a live instance is told once, and a
// missing one does not stop the rest.
void EventsSystemManager::DispatchMetaDataFailure() {
    WithLiveInstance(DirectAdsManager::Instance(App()), "DirectAdsManager",
                     [&](DirectAdsManager& direct) { direct.OnMetaDataGrabFail(); });
    WithLiveInstance(MediationAdsStateManager::Instance(App()), "MediationAdsStateManager",
                     [&](MediationAdsStateManager& state) { state.OnMetaDataGrabFail(); });
    WithLiveInstance(SocialMediaManager::instance(App()), "SocialMediaManager",
                     [&](SocialMediaManager& social) { social.OnMetaDataGrabFail(); });
    WithLiveInstance(MoreGManager::Instance(App()), "MoreGManager",
                     [&](MoreGManager& moreGames) { moreGames.OnMetaDataGrabFail(); });
    // Giving up passes false, while the long-offline report from StartCheckingForMetaData passes
    // true. The monitor can get both in one run: first the offline report, then this one if the
    // network returns and the attempts run out.
    TellTheMonitorTheFetchFailed(false);
    WithLiveInstance(OneGamePromoManager::Instance(App()), "OneGamePromoManager",
                     [&](OneGamePromoManager& promo) { promo.OnMetaDataGrabFail(); });
    WithLiveInstance(NewRatingManager::Instance(App()), "NewRatingManager",
                     [&](NewRatingManager& rating) { rating.OnMetaDataGrabFail(); });
    WithLiveInstance(CrossPromoManager::Instance(App()), "CrossPromoManager.OnMetaDataGrabFail",
                     [&](CrossPromoManager& promo) { promo.OnMetaDataGrabFail(); });
    // As on success, the flags are reached without an instance, so this step runs even when every
    // manager above was skipped.
    RemoteSpecialGameFlags::OnRemoteDataFailed(App());
}

}  // namespace wendrimar
