/*
 * Converts the one-game promotion section between JSON and its record, reading and writing the
 * same four keys, so a key changed in one direction must be changed in the other.
 */
#include "publishing/one_game_promo_meta_data.h"

#include "engine/files/json_record_reader.h"

namespace wendrimar {

OneGamePromoMetaData OneGamePromoMetaData::FromJson(const engine::Json& json) {
    engine::JsonRecordReader in(json, "OneGamePromoMetaData");
    // The record starts with the switch off and the three texts absent.
    OneGamePromoMetaData record;
    in.Read("PromoOneGameIsON", record.PromoOneGameIsON);
    in.Read("PromoIconLink", record.PromoIconLink);
    in.Read("TargetAppStoreLink", record.TargetAppStoreLink);
    in.Read("PromoTitleText", record.PromoTitleText);
    return record;
}

engine::Json OneGamePromoMetaData::ToJson() const {
    engine::Json out = engine::Json::object();
    out["PromoOneGameIsON"] = PromoOneGameIsON;
    // An absent text is written as an explicit null, so the key still appears in the output.
    out["PromoIconLink"] = PromoIconLink ? engine::Json(*PromoIconLink) : engine::Json(nullptr);
    out["TargetAppStoreLink"] =
        TargetAppStoreLink ? engine::Json(*TargetAppStoreLink) : engine::Json(nullptr);
    out["PromoTitleText"] = PromoTitleText ? engine::Json(*PromoTitleText) : engine::Json(nullptr);
    return out;
}

}  // namespace wendrimar
