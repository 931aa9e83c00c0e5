#pragma once

#include <optional>
#include <string>

#include "engine/files/json.h"

namespace wendrimar {

// The one-game promotion: the other game's picture, store page and title.
// A section of the remote metadata document; keys are the field names.
struct OneGamePromoMetaData {
    bool PromoOneGameIsON = false;
    std::optional<std::string> PromoIconLink;
    std::optional<std::string> TargetAppStoreLink;
    std::optional<std::string> PromoTitleText;

    // Throws engine::JsonRecordError for a value that is no such section.
    static OneGamePromoMetaData FromJson(const engine::Json& json);
    // Every field, in order; absent texts as null.
    engine::Json ToJson() const;
};

}  // namespace wendrimar
