/*
 * Converts the special-game section, a single intro-video flag, between JSON and a record;
 * FromJson and ToJson must keep the same key for written output to read back.
 */
#include "publishing/special_game_meta_data_remote_data.h"

#include "engine/files/json_record_reader.h"

namespace wendrimar {

SpecialGameMetaDataRemoteData SpecialGameMetaDataRemoteData::FromJson(const engine::Json& json) {
    engine::JsonRecordReader in(json, "SpecialGameMetaDataRemoteData");
    SpecialGameMetaDataRemoteData record;
    in.Read("showIntroVideoAtStart", record.showIntroVideoAtStart);
    return record;
}

engine::Json SpecialGameMetaDataRemoteData::ToJson() const {
    engine::Json out = engine::Json::object();
    out["showIntroVideoAtStart"] = showIntroVideoAtStart;
    return out;
}

}  // namespace wendrimar
