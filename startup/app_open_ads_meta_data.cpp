/*
 * Maps the app-open ads section to and from JSON, with the same five keys in FromJson and ToJson;
 * a renamed key must change in both.
 */
#include "startup/app_open_ads_meta_data.h"

#include "engine/files/json_record_reader.h"

namespace wendrimar {

AppOpenAdsMetaData AppOpenAdsMetaData::FromJson(const engine::Json& json) {
    engine::JsonRecordReader in(json, "AppOpenAdsMetaData");
    // Begins with the member defaults, for example 1 for AppOpenInMainMenuFreq.
    AppOpenAdsMetaData record;
    in.Read("ActivateAppOpenAds", record.ActivateAppOpenAds);
    in.Read("AppOpenInMainMenuFreq", record.AppOpenInMainMenuFreq);
    in.Read("intelCoreI10", record.intelCoreI10);
    in.Read("alienWareOpenArm", record.alienWareOpenArm);
    in.Read("showGdprOptions", record.showGdprOptions);
    return record;
}

engine::Json AppOpenAdsMetaData::ToJson() const {
    engine::Json out = engine::Json::object();
    out["ActivateAppOpenAds"] = ActivateAppOpenAds;
    out["AppOpenInMainMenuFreq"] = AppOpenInMainMenuFreq;
    out["intelCoreI10"] = intelCoreI10;
    // An empty optional is written as null, so the key is present either way.
    out["alienWareOpenArm"] =
        alienWareOpenArm ? engine::Json(*alienWareOpenArm) : engine::Json(nullptr);
    out["showGdprOptions"] = showGdprOptions;
    return out;
}

}  // namespace wendrimar
