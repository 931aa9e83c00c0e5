#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/files/json.h"
#include "publishing/cross_promo_meta_data.h"
#include "publishing/more_g_manager_meta_data.h"
#include "publishing/one_game_promo_meta_data.h"
#include "publishing/rating_manager_meta_data.h"
#include "publishing/servers_sync_meta_data.h"
#include "publishing/social_media_meta_data.h"
#include "publishing/special_game_meta_data_remote_data.h"
#include "startup/ads_meta_data.h"
#include "startup/app_open_ads_meta_data.h"

namespace wendrimar {

// Why a downloaded metadata document was refused: not JSON, not an object, a section missing or
// null, or a member of the wrong type.
class MetaDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The remote metadata document: one section per manager, handed out unchanged by the fetcher.
struct AllGameMetaData {
    SocialMediaMetaData socialMetaData;
    MoreGManagerMetaData moreGamesPromMetaData;
    ServersSyncMetaData internetMonitorMetaData;
    OneGamePromoMetaData oneGamePromoMetaData;
    RatingManagerMetaData ratingManagerMetaData;
    CrossPromoMetaData crossPromoMetaData;
    AdsMetaData adsMetaData;
    AppOpenAdsMetaData appOpenAdsMetaData;
    SpecialGameMetaDataRemoteData specialGameMetaData;

    // Every one of the nine sections must be there and not null; throws MetaDataError otherwise,
    // so that a half document never reaches the cache or a manager.
    static AllGameMetaData Parse(std::string_view text);
    static AllGameMetaData FromJson(const engine::Json& json);

    // Every section with every field, in the document's order.
    engine::Json ToJson() const;
    // The cache file's text: indented by two spaces.
    std::string ToCacheText() const;
};

}  // namespace wendrimar
