/*
 * Converts the pop-up switch between its record and JSON; both directions must use the same key,
 * and reading starts from the field's default of false.
 */
#include "publishing/cross_promo_meta_data.h"

#include "engine/files/json_record_reader.h"

namespace wendrimar {

CrossPromoMetaData CrossPromoMetaData::FromJson(const engine::Json& json) {
    engine::JsonRecordReader in(json, "CrossPromoMetaData");
    CrossPromoMetaData record;
    in.Read("crossPromoIsON", record.crossPromoIsON);
    return record;
}

engine::Json CrossPromoMetaData::ToJson() const {
    engine::Json out = engine::Json::object();
    out["crossPromoIsON"] = crossPromoIsON;
    return out;
}

}  // namespace wendrimar
