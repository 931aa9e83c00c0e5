#pragma once

#include <optional>
#include <string>

#include "engine/files/json.h"

namespace wendrimar {

// The internet monitor: whether the no-internet pop-up runs and after how much play.
// A section of the remote metadata document; keys are the field names.
struct ServersSyncMetaData {
    bool InternetMonitoringSystemIsON = false;
    float MinimumPlaytimeToStartMonitoring = 0.0f;

    // Throws engine::JsonRecordError for a value that is no such section.
    static ServersSyncMetaData FromJson(const engine::Json& json);
    // Every field, in order; absent texts as null.
    engine::Json ToJson() const;
};

}  // namespace wendrimar
