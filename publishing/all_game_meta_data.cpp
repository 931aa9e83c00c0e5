/*
 * Turns the remote metadata text into a typed record and back into text for the cache. Parse goes
 * from text to JSON and on to FromJson, which reads the sections one after another and stops with
 * a MetaDataError at the first bad one, so a caller gets either a filled record or an exception.
 * ToCacheText goes the other way through ToJson.
 */
#include "publishing/all_game_meta_data.h"

#include "engine/files/json_record_reader.h"

namespace wendrimar {

namespace {

template <class Section>
Section ReadSection(const engine::JsonRecordReader& root, std::string_view key) {
    // An absent key and an explicit null get different messages: {"adsMetaData": null} is reported
    // as null, not as missing.
    const engine::Json* value = root.Find(key);
    if (value == nullptr) throw MetaDataError("the section " + std::string(key) + " is missing");
    if (value->is_null()) throw MetaDataError("the section " + std::string(key) + " is null");
    try {
        return Section::FromJson(*value);
    } catch (const engine::JsonRecordError& e) {
        // A section's own read error is rethrown under the type used for every other refusal here,
        // so callers have one type to catch.
        throw MetaDataError(e.what());
    }
}

}  // namespace

AllGameMetaData AllGameMetaData::Parse(std::string_view text) {
    engine::JsonParseResult parsed = engine::ParseJson(text);
    if (!parsed) throw MetaDataError("not JSON: " + parsed.error);
    return FromJson(*parsed.value);
}

AllGameMetaData AllGameMetaData::FromJson(const engine::Json& json) {
    // An array or a bare number is valid JSON and gets past Parse's first check, so the shape is
    // tested before any key is looked up.
    if (!json.is_object()) throw MetaDataError("the document is not a JSON object");
    const engine::JsonRecordReader root(json, "AllGameMetaData");
    AllGameMetaData document;
    document.socialMetaData = ReadSection<SocialMediaMetaData>(root, "socialMetaData");
    document.moreGamesPromMetaData =
        ReadSection<MoreGManagerMetaData>(root, "moreGamesPromMetaData");
    document.internetMonitorMetaData =
        ReadSection<ServersSyncMetaData>(root, "internetMonitorMetaData");
    document.oneGamePromoMetaData = ReadSection<OneGamePromoMetaData>(root, "oneGamePromoMetaData");
    document.ratingManagerMetaData =
        ReadSection<RatingManagerMetaData>(root, "ratingManagerMetaData");
    document.crossPromoMetaData = ReadSection<CrossPromoMetaData>(root, "crossPromoMetaData");
    document.adsMetaData = ReadSection<AdsMetaData>(root, "adsMetaData");
    document.appOpenAdsMetaData = ReadSection<AppOpenAdsMetaData>(root, "appOpenAdsMetaData");
    document.specialGameMetaData =
        ReadSection<SpecialGameMetaDataRemoteData>(root, "specialGameMetaData");
    return document;
}

engine::Json AllGameMetaData::ToJson() const {
    engine::Json out = engine::Json::object();
    // The keys must stay spelled as in FromJson, or Parse would refuse the text written from this
    // object.
    out["socialMetaData"] = socialMetaData.ToJson();
    out["moreGamesPromMetaData"] = moreGamesPromMetaData.ToJson();
    out["internetMonitorMetaData"] = internetMonitorMetaData.ToJson();
    out["oneGamePromoMetaData"] = oneGamePromoMetaData.ToJson();
    out["ratingManagerMetaData"] = ratingManagerMetaData.ToJson();
    out["crossPromoMetaData"] = crossPromoMetaData.ToJson();
    out["adsMetaData"] = adsMetaData.ToJson();
    out["appOpenAdsMetaData"] = appOpenAdsMetaData.ToJson();
    out["specialGameMetaData"] = specialGameMetaData.ToJson();
    return out;
}

std::string AllGameMetaData::ToCacheText() const {
    return engine::DumpJsonIndented(ToJson(), 2);
}

}  // namespace wendrimar
