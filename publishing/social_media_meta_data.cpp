/*
 * Converts the social section, a switch and three optional links, between JSON and a record. Both
 * directions use the same keys, so a change to one must be made in the other.
 */
#include "publishing/social_media_meta_data.h"

#include "engine/files/json_record_reader.h"

namespace wendrimar {

SocialMediaMetaData SocialMediaMetaData::FromJson(const engine::Json& json) {
    engine::JsonRecordReader in(json, "SocialMediaMetaData");
    SocialMediaMetaData record;
    in.Read("SocialPromotionIsON", record.SocialPromotionIsON);
    in.Read("YoutubeChannelLink", record.YoutubeChannelLink);
    in.Read("DiscordServerLink", record.DiscordServerLink);
    in.Read("TwitterProfileLink", record.TwitterProfileLink);
    return record;
}

engine::Json SocialMediaMetaData::ToJson() const {
    engine::Json out = engine::Json::object();
    out["SocialPromotionIsON"] = SocialPromotionIsON;
    // An absent link is written as null, so the key stays in the output and differs from a link
    // that is present but empty.
    out["YoutubeChannelLink"] =
        YoutubeChannelLink ? engine::Json(*YoutubeChannelLink) : engine::Json(nullptr);
    out["DiscordServerLink"] =
        DiscordServerLink ? engine::Json(*DiscordServerLink) : engine::Json(nullptr);
    out["TwitterProfileLink"] =
        TwitterProfileLink ? engine::Json(*TwitterProfileLink) : engine::Json(nullptr);
    return out;
}

}  // namespace wendrimar
