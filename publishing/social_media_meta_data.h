#pragma once

#include <optional>
#include <string>

#include "engine/files/json.h"

namespace wendrimar {

// The social-link buttons: whether they show and the addresses each one opens.
// A section of the remote metadata document; keys are the field names.
struct SocialMediaMetaData {
    bool SocialPromotionIsON = false;
    std::optional<std::string> YoutubeChannelLink;
    std::optional<std::string> DiscordServerLink;
    std::optional<std::string> TwitterProfileLink;

    // Throws engine::JsonRecordError for a value that is no such section.
    static SocialMediaMetaData FromJson(const engine::Json& json);
    // Every field, in order; absent texts as null.
    engine::Json ToJson() const;
};

}  // namespace wendrimar
