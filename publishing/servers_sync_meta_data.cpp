/*
 * Converts the internet monitor's switch and minimum playtime between JSON and a record, with the
 * same keys in both directions.
 */
#include "publishing/servers_sync_meta_data.h"

#include "engine/files/json_record_reader.h"

namespace wendrimar {

ServersSyncMetaData ServersSyncMetaData::FromJson(const engine::Json& json) {
    engine::JsonRecordReader in(json, "ServersSyncMetaData");
    ServersSyncMetaData record;
    in.Read("InternetMonitoringSystemIsON", record.InternetMonitoringSystemIsON);
    // The monitor compares this with the time since startup, after dividing it according to how
    // often its pop-up was shown.
    in.Read("MinimumPlaytimeToStartMonitoring", record.MinimumPlaytimeToStartMonitoring);
    return record;
}

engine::Json ServersSyncMetaData::ToJson() const {
    engine::Json out = engine::Json::object();
    out["InternetMonitoringSystemIsON"] = InternetMonitoringSystemIsON;
    out["MinimumPlaytimeToStartMonitoring"] = MinimumPlaytimeToStartMonitoring;
    return out;
}

}  // namespace wendrimar
