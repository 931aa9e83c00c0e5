/*
 * Converts the more-games section between JSON and its struct, with the same two keys in both
 * directions so that ToJson's output can be read by FromJson.
 */
#include "publishing/more_g_manager_meta_data.h"

#include "engine/files/json_record_reader.h"

namespace wendrimar {

MoreGManagerMetaData MoreGManagerMetaData::FromJson(const engine::Json& json) {
    engine::JsonRecordReader in(json, "MoreGManagerMetaData");
    MoreGManagerMetaData record;
    in.Read("PromoteMoreGIsON", record.PromoteMoreGIsON);
    in.Read("MoreGJsonFileName", record.MoreGJsonFileName);
    return record;
}

engine::Json MoreGManagerMetaData::ToJson() const {
    engine::Json out = engine::Json::object();
    out["PromoteMoreGIsON"] = PromoteMoreGIsON;
    // Writing null keeps the key in the output when there is no name.
    out["MoreGJsonFileName"] =
        MoreGJsonFileName ? engine::Json(*MoreGJsonFileName) : engine::Json(nullptr);
    return out;
}

}  // namespace wendrimar
