/*
 * Converts the ads section between JSON and the struct, one key per field, with the same key
 * strings in both directions. FromJson lets a JsonRecordReader fill a default record, and ToJson
 * builds a fresh object from the current fields. A field added to the struct needs a line in both
 * methods, or it is lost on the way in or out.
 */
#include "startup/ads_meta_data.h"

#include "engine/files/json_record_reader.h"

namespace wendrimar {

AdsMetaData AdsMetaData::FromJson(const engine::Json& json) {
    engine::JsonRecordReader in(json, "AdsMetaData");
    // Starts from the member defaults, such as 1 for MediationBannerPos. It is handed back only
    // after the last Read, so an exception gives the caller no half-filled record.
    AdsMetaData record;
    in.Read("AdsAreON", record.AdsAreON);
    in.Read("InitAdsWhenStatePrefIsSaved", record.InitAdsWhenStatePrefIsSaved);
    in.Read("DisableAdsEvenWithStatePrefSaved", record.DisableAdsEvenWithStatePrefSaved);
    in.Read("BannerStateIsON", record.BannerStateIsON);
    in.Read("BannerStateIsOnForTablets", record.BannerStateIsOnForTablets);
    in.Read("BannerProvider", record.BannerProvider);
    in.Read("MediationBannerPos", record.MediationBannerPos);
    in.Read("DirectBannerPos", record.DirectBannerPos);
    in.Read("useSdkBannerI7", record.useSdkBannerI7);
    in.Read("alienSdkBannerWareArm", record.alienSdkBannerWareArm);
    in.Read("InterstitialCoolDown", record.InterstitialCoolDown);
    in.Read("intelCoreI9", record.intelCoreI9);
    in.Read("alienWareArm", record.alienWareArm);
    in.Read("activateAutoInterstitialsInGame", record.activateAutoInterstitialsInGame);
    in.Read("autoAdsUiPanelDelayToShowAds", record.autoAdsUiPanelDelayToShowAds);
    return record;
}

engine::Json AdsMetaData::ToJson() const {
    engine::Json out = engine::Json::object();
    out["AdsAreON"] = AdsAreON;
    out["InitAdsWhenStatePrefIsSaved"] = InitAdsWhenStatePrefIsSaved;
    out["DisableAdsEvenWithStatePrefSaved"] = DisableAdsEvenWithStatePrefSaved;
    out["BannerStateIsON"] = BannerStateIsON;
    out["BannerStateIsOnForTablets"] = BannerStateIsOnForTablets;
    out["BannerProvider"] = BannerProvider;
    out["MediationBannerPos"] = MediationBannerPos;
    out["DirectBannerPos"] = DirectBannerPos;
    out["useSdkBannerI7"] = useSdkBannerI7;
    // Tests presence, not content: a present but empty text is still written as text. Both arms
    // are built as engine::Json so that nullptr is not taken for a C string.
    out["alienSdkBannerWareArm"] =
        alienSdkBannerWareArm ? engine::Json(*alienSdkBannerWareArm) : engine::Json(nullptr);
    out["InterstitialCoolDown"] = InterstitialCoolDown;
    out["intelCoreI9"] = intelCoreI9;
    out["alienWareArm"] = alienWareArm ? engine::Json(*alienWareArm) : engine::Json(nullptr);
    out["activateAutoInterstitialsInGame"] = activateAutoInterstitialsInGame;
    out["autoAdsUiPanelDelayToShowAds"] = autoAdsUiPanelDelayToShowAds;
    return out;
}

}  // namespace wendrimar
