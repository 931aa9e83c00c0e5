#pragma once

#include <optional>
#include <string>

#include "engine/files/json.h"

namespace wendrimar {

// The rating prompts: when they may appear and which prompt each platform uses.
// A section of the remote metadata document; keys are the field names.
struct RatingManagerMetaData {
    bool RatingSystemIsON = false;
    int MinimumCumulatedPlaytime = 0;
    int MinimumSessionPlaytime = 0;
    std::optional<std::string> iOSAppleAppID;
    int androidRatingRequestMethod = 0;
    int iOSRatingRequestMethod = 0;
    bool resetCumulatedPlaytimeAfterRequest = false;
    bool forceRateUsBtnAction = false;
    int rateUsBtnActionType = 0;
    int minAcceptableAndroidStdRating = 4;

    // Throws engine::JsonRecordError for a value that is no such section.
    static RatingManagerMetaData FromJson(const engine::Json& json);
    // Every field, in order; absent texts as null.
    engine::Json ToJson() const;
};

}  // namespace wendrimar
