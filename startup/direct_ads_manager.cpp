// The single instance, start-up and what the remote metadata sets. The consent steps are in
// direct_ads_manager_consent.cpp.
#include "startup/direct_ads_manager.h"

#include "engine/application.h"
#include "engine/preferences.h"
#include "engine/single_instance.h"
#include "publishing/app_open_ads_meta_data.h"

namespace wendrimar {

DirectAdsManager* DirectAdsManager::Instance(engine::Application& app) {
    return engine::LiveInstance<DirectAdsManager>(app);
}

void DirectAdsManager::Awake() {
    if (!engine::RegisterInstance(*this, engine::InstancePolicy::kPersistentFirst)) return;
    AppOpenAdShownAtStartUp = false;
}

void DirectAdsManager::Start() {
    appOpenAdUnit = androidAppOpenAdUnit;
    bannerAdUnit = androidBannerAdUnit;
    _appOpenAdsSystemIsON = App().prefs().HasKey(appOpenRegisteredPrefKey);
    if (_appOpenAdsSystemIsON) CheckConsentAndInitMobileAds();
}

void DirectAdsManager::SetSpecialDirectRemoteData(bool useRemoteBannerUnit,
                                                  const std::optional<std::string>& bannerUnit,
                                                  bool showOptions) {
    showGdprOptions = showOptions;
    if (useRemoteBannerUnit) bannerAdUnit = bannerUnit.value_or("");
}

void DirectAdsManager::AfterMetadataGrabbing(const AppOpenAdsMetaData& section, bool wanted) {
    _appOpenAdsSystemIsON = section.ActivateAppOpenAds;
    appOpenInMainMenuFrequency = section.AppOpenInMainMenuFreq;
    if (section.intelCoreI10) appOpenAdUnit = section.alienWareOpenArm.value_or("");
    if (_appOpenAdsSystemIsON) {
        App().prefs().SetInt(appOpenRegisteredPrefKey, 1);
        bannerWanted = wanted;
        CheckConsentAndInitMobileAds();
        return;
    }
    sdkInitialized = false;
    if (App().prefs().HasKey(appOpenRegisteredPrefKey))
        App().prefs().DeleteKey(appOpenRegisteredPrefKey);
    bannerWanted = wanted;
    if (bannerWanted) CheckConsentAndInitMobileAds();
}

void DirectAdsManager::OnMetaDataGrabFail() {
    if (!sdkInitialized) CheckConsentAndInitMobileAds();
}

bool DirectAdsManager::IsAppOpenAdAvailable() const {
    return sdkInitialized && appOpenAdLoaded_;
}

void DirectAdsManager::ShowAppOpenAd() {
    if (!sdkInitialized || !_appOpenAdsSystemIsON) return;
    if (!IsAppOpenAdAvailable()) {
        App().log().Error("App open ad is not ready yet.");
        return;
    }
    App().trace().Record("ads", "direct app-open ad shown");
}

}  // namespace wendrimar
