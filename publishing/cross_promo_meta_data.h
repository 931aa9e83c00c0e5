#pragma once

#include <optional>
#include <string>

#include "engine/files/json.h"

namespace wendrimar {

// The cross-promotion pop-up switch.
// A section of the remote metadata document; keys are the field names.
struct CrossPromoMetaData {
    bool crossPromoIsON = false;

    // Throws engine::JsonRecordError for a value that is no such section.
    static CrossPromoMetaData FromJson(const engine::Json& json);
    // Every field, in order; absent texts as null.
    engine::Json ToJson() const;
};

}  // namespace wendrimar
