#pragma once

#include <optional>
#include <string>

#include "engine/files/json.h"

namespace wendrimar {

// Flags of the game itself: whether a new game opens with the story video.
// A section of the remote metadata document; keys are the field names.
struct SpecialGameMetaDataRemoteData {
    bool showIntroVideoAtStart = false;

    // Throws engine::JsonRecordError for a value that is no such section.
    static SpecialGameMetaDataRemoteData FromJson(const engine::Json& json);
    // Every field, in order; absent texts as null.
    engine::Json ToJson() const;
};

}  // namespace wendrimar
