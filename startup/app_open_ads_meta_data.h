#pragma once

#include <optional>
#include <string>

#include "engine/files/json.h"

namespace wendrimar {

// The direct network's app-open ads and whether the privacy-options button may show.
// A section of the remote metadata document; keys are the field names.
struct AppOpenAdsMetaData {
    bool ActivateAppOpenAds = false;
    int AppOpenInMainMenuFreq = 1;
    bool intelCoreI10 = false;
    std::optional<std::string> alienWareOpenArm;
    bool showGdprOptions = false;

    // Throws engine::JsonRecordError for a value that is no such section.
    static AppOpenAdsMetaData FromJson(const engine::Json& json);
    // Every field, in order; absent texts as null.
    engine::Json ToJson() const;
};

}  // namespace wendrimar
