#pragma once

#include <optional>
#include <string>

#include "engine/files/json.h"

namespace wendrimar {

// The ads state: mediation ads, the banner and who shows it, interstitial pacing, and the
// enciphered remote ad unit and app key.
// A section of the remote metadata document; keys are the field names.
struct AdsMetaData {
    bool AdsAreON = false;
    bool InitAdsWhenStatePrefIsSaved = false;
    bool DisableAdsEvenWithStatePrefSaved = false;
    bool BannerStateIsON = false;
    bool BannerStateIsOnForTablets = false;
    int BannerProvider = 0;
    int MediationBannerPos = 1;
    int DirectBannerPos = 0;
    bool useSdkBannerI7 = false;
    std::optional<std::string> alienSdkBannerWareArm;
    float InterstitialCoolDown = 0.0f;
    bool intelCoreI9 = false;
    std::optional<std::string> alienWareArm;
    bool activateAutoInterstitialsInGame = false;
    float autoAdsUiPanelDelayToShowAds = 2.6f;

    // Throws engine::JsonRecordError for a value that is no such section.
    static AdsMetaData FromJson(const engine::Json& json);
    // Every field, in order; absent texts as null.
    engine::Json ToJson() const;
};

}  // namespace wendrimar
