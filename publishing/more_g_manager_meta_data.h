#pragma once

#include <optional>
#include <string>

#include "engine/files/json.h"

namespace wendrimar {

// The more-games panel: whether it is on and which list file it fetches.
// A section of the remote metadata document; keys are the field names.
struct MoreGManagerMetaData {
    bool PromoteMoreGIsON = false;
    std::optional<std::string> MoreGJsonFileName;

    // Throws engine::JsonRecordError for a value that is no such section.
    static MoreGManagerMetaData FromJson(const engine::Json& json);
    // Every field, in order; absent texts as null.
    engine::Json ToJson() const;
};

}  // namespace wendrimar
