/*
 * Converts the rating section between JSON and a record. FromJson and ToJson spell each key the
 * same way, so a field that is renamed or added must change in both for written output to read
 * back.
 */
#include "publishing/rating_manager_meta_data.h"

#include "engine/files/json_record_reader.h"

namespace wendrimar {

RatingManagerMetaData RatingManagerMetaData::FromJson(const engine::Json& json) {
    engine::JsonRecordReader in(json, "RatingManagerMetaData");
    // Starts from the declared defaults, among them prompts off and a lowest acceptable rating of
    // 4.
    RatingManagerMetaData record;
    in.Read("RatingSystemIsON", record.RatingSystemIsON);
    in.Read("MinimumCumulatedPlaytime", record.MinimumCumulatedPlaytime);
    in.Read("MinimumSessionPlaytime", record.MinimumSessionPlaytime);
    in.Read("iOSAppleAppID", record.iOSAppleAppID);
    // The request methods and the button action stay plain integers in the record. Their meanings
    // are in rating_request_types.h: 0 to 3 for Android, 0 to 2 for iOS and 0 to 3 for the button.
    in.Read("androidRatingRequestMethod", record.androidRatingRequestMethod);
    in.Read("iOSRatingRequestMethod", record.iOSRatingRequestMethod);
    in.Read("resetCumulatedPlaytimeAfterRequest", record.resetCumulatedPlaytimeAfterRequest);
    in.Read("forceRateUsBtnAction", record.forceRateUsBtnAction);
    in.Read("rateUsBtnActionType", record.rateUsBtnActionType);
    in.Read("minAcceptableAndroidStdRating", record.minAcceptableAndroidStdRating);
    return record;
}

engine::Json RatingManagerMetaData::ToJson() const {
    engine::Json out = engine::Json::object();
    out["RatingSystemIsON"] = RatingSystemIsON;
    out["MinimumCumulatedPlaytime"] = MinimumCumulatedPlaytime;
    out["MinimumSessionPlaytime"] = MinimumSessionPlaytime;
    // The key is written even when there is no ID.
    out["iOSAppleAppID"] = iOSAppleAppID ? engine::Json(*iOSAppleAppID) : engine::Json(nullptr);
    out["androidRatingRequestMethod"] = androidRatingRequestMethod;
    out["iOSRatingRequestMethod"] = iOSRatingRequestMethod;
    out["resetCumulatedPlaytimeAfterRequest"] = resetCumulatedPlaytimeAfterRequest;
    out["forceRateUsBtnAction"] = forceRateUsBtnAction;
    out["rateUsBtnActionType"] = rateUsBtnActionType;
    out["minAcceptableAndroidStdRating"] = minAcceptableAndroidStdRating;
    return out;
}

}  // namespace wendrimar
