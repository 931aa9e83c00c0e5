#include "startup/mediation_ads_state_manager.h"

#include <optional>
#include <string>

#include "engine/files/number_format.h"
#include "engine/files/preferences.h"
#include "engine/objects/application.h"
#include "engine/objects/single_instance.h"
#include "engine/time/invoke_table.h"
#include "engine/widgets/screen.h"
#include "startup/ads_meta_data.h"
#include "startup/direct_ads_manager.h"
#include "startup/mediation_ads_manager.h"

namespace wendrimar {

namespace {
const char* TrueFalse(bool value) {
    return value ? "true" : "false";
}
}  // namespace

MediationAdsStateManager* MediationAdsStateManager::Instance(engine::Application& app) {
    return engine::LiveInstance<MediationAdsStateManager>(app);
}

void MediationAdsStateManager::Awake() {
    if (!engine::RegisterInstance(*this, engine::InstancePolicy::kPersistentFirst)) return;
}

void MediationAdsStateManager::Start() {
    if (_activateAdsDirectly) {
        Invoke("ApplySavedAdsState", kApplyDelaySeconds);
    } else if (_initAdsWhenStatePrefSaved && App().prefs().HasKey(PREF_CHECKIN_DONE)) {
        Invoke("ApplySavedAdsState", kApplyDelaySeconds);
    }
}

std::function<void()> MediationAdsStateManager::FindInvokable(std::string_view methodName) {
    static const engine::InvokeTable<MediationAdsStateManager> table{
        {"ApplySavedAdsState", &MediationAdsStateManager::ApplySavedAdsState},
    };
    return table.Bind(*this, methodName);
}

// -----------------------------------------------------------------------------------------------
// Remote metadata

void MediationAdsStateManager::AfterMetadataGrabbing(const AdsMetaData& section) {
    _initAdsWhenStatePrefSaved = section.InitAdsWhenStatePrefIsSaved;
    _disableAdsEvenWithStatePrefSaved = section.DisableAdsEvenWithStatePrefSaved;
    _defaultInterstitialCountdown = section.InterstitialCoolDown;
    idKeyIsRemote_ = section.intelCoreI9;
    remoteIdKey_ = section.alienWareArm;
    const engine::Screen screen(App());
    _defaultBannerState = IsTabletScreen(screen.width(), screen.height())
                              ? section.BannerStateIsOnForTablets
                              : section.BannerStateIsON;
    _defaultBannerAdProvider = section.BannerProvider == static_cast<int>(BannerAdProvider::Direct)
                                   ? BannerAdProvider::Direct
                                   : BannerAdProvider::Mediation;
    _defaultMediationBannerPos = MediationBannerPosFromCode(section.MediationBannerPos);
    _defaultDirectBannerPos = section.DirectBannerPos;
    activateAutoInterstitialsInGame_ = section.activateAutoInterstitialsInGame;
    interstitialsCountdownToShow_ = section.autoAdsUiPanelDelayToShowAds;
    SaveAdsState(section.AdsAreON);
}

void MediationAdsStateManager::OnMetaDataGrabFail() {
    ApplySavedAdsState();
}

// -----------------------------------------------------------------------------------------------
// State

void MediationAdsStateManager::SaveAdsState(bool adsOn) {
    if (!adsOn) {
        StartCoroutine(DisableAdsRoutine());
        return;
    }
    engine::Preferences& prefs = App().prefs();
    prefs.SetInt(PREF_CHECKIN_DONE, 1);
    // Written in the invariant format, which is how it is read back.
    prefs.SetString(PREF_COOLDOWN_VALUE, engine::FormatFloat(_defaultInterstitialCountdown));
    prefs.SetString(PREF_LAST_SVD_BNNR_STATE, TrueFalse(_defaultBannerState));
    prefs.SetInt(PREF_LAST_SVD_BNNR_PROVIDER, static_cast<int>(_defaultBannerAdProvider));
    prefs.SetInt(PREF_LAST_SVD_DIRECT_BNNR_POS, _defaultDirectBannerPos);
    prefs.SetString(PREF_LAST_SVD_AUTO_ADS, TrueFalse(activateAutoInterstitialsInGame_));
    prefs.SetFloat(PREF_LAST_SVD_AUTO_ADS_COUNTDOWN, interstitialsCountdownToShow_);
    ApplySavedAdsState();
}

void MediationAdsStateManager::ApplySavedAdsState() {
    engine::Preferences& prefs = App().prefs();
    if (prefs.HasKey(PREF_LAST_SVD_AUTO_ADS)) {
        activateAutoInterstitialsInGame_ = SavedTrue(PREF_LAST_SVD_AUTO_ADS);
        if (prefs.HasKey(PREF_LAST_SVD_AUTO_ADS_COUNTDOWN))
            interstitialsCountdownToShow_ = prefs.GetFloat(PREF_LAST_SVD_AUTO_ADS_COUNTDOWN);
    }
    MediationAdsManager* mediation = MediationAdsManager::Instance(App());
    if (prefs.HasKey(PREF_LAST_SVD_BNNR_STATE)) {
        const bool state = SavedTrue(PREF_LAST_SVD_BNNR_STATE);
        const auto provider =
            static_cast<BannerAdProvider>(prefs.GetInt(PREF_LAST_SVD_BNNR_PROVIDER, 0));
        if (mediation != nullptr)
            mediation->SetShowMediationBanner(state && provider == BannerAdProvider::Mediation);
        if (state && provider == BannerAdProvider::Direct) {
            if (DirectAdsManager* direct = DirectAdsManager::Instance(App())) {
                direct->bannerPosition = prefs.GetInt(PREF_LAST_SVD_DIRECT_BNNR_POS, 0);
                direct->InitializeAndShowBannerAd();
            }
        }
    } else if (mediation != nullptr) {
        mediation->SetShowMediationBanner(_defaultBannerState);
    }
    if (mediation == nullptr) return;
    // A cooldown that is no number (an older build wrote it in the device's own format) falls
    // back to the default rather than leaving ads off for every later run.
    float cooldown = _defaultInterstitialCountdown;
    if (prefs.HasKey(PREF_COOLDOWN_VALUE)) {
        const std::string text = prefs.GetString(PREF_COOLDOWN_VALUE);
        if (!engine::ParseFloat(text, cooldown)) {
            App().log().Warning("ads state: stored cooldown \"" + text + "\" is no number; " +
                                engine::FormatFloat(_defaultInterstitialCountdown) + " s used");
            cooldown = _defaultInterstitialCountdown;
        }
    }
    mediation->SetInterstitialsCooldown(cooldown);
    if (!adsInitBlocked) mediation->InitMediationAds();
}

bool MediationAdsStateManager::IsTabletScreen(int width, int height) {
    if (height == 0) return false;
    const float ratio = static_cast<float>(width) / static_cast<float>(height);
    return ratio >= kTabletRatioMin && ratio <= kTabletRatioMax;
}

// -----------------------------------------------------------------------------------------------
// Private steps

engine::Routine MediationAdsStateManager::DisableAdsRoutine() {
    if (!_disableAdsEvenWithStatePrefSaved || !App().prefs().HasKey(PREF_CHECKIN_DONE)) {
        co_await engine::NextFrame();
        co_return;
    }
    // Repeated so that a start-up or a banner completing meanwhile is undone as well.
    for (double timer = 0.0; timer < kDisableLimitSeconds; timer += kDisablePassSeconds) {
        DisablePass();
        co_await engine::WaitForSecondsRealtime(kDisablePassSeconds);
    }
    co_await engine::NextFrame();
}

void MediationAdsStateManager::DisablePass() {
    adsInitBlocked = true;
    App().prefs().DeleteKey(PREF_CHECKIN_DONE);
    if (MediationAdsManager* mediation = MediationAdsManager::Instance(App())) {
        mediation->SetShowMediationBanner(_defaultBannerState);
        mediation->SetAreAdsInitialized(false);
        mediation->SetInterstitialsCooldown(_defaultInterstitialCountdown);
        mediation->HideBanners();
    }
    if (DirectAdsManager* direct = DirectAdsManager::Instance(App())) direct->DestroyBannerView();
}

bool MediationAdsStateManager::SavedTrue(std::string_view key) const {
    const std::string value = App().prefs().GetString(key);
    return value == "true" || value == "True" || value == "TRUE";
}

sdk::BannerPosition MediationAdsStateManager::MediationBannerPosFromCode(int code) const {
    if (std::optional<sdk::BannerPosition> position = sdk::BannerPositionFromCode(code))
        return *position;
    App().log().Warning("MediationBannerPos " + std::to_string(code) +
                        " is no banner position (1 top, 2 bottom): the mediation banner takes its default, " +
                        sdk::ToString(kDefaultMediationBannerPos));
    return kDefaultMediationBannerPos;
}

}  // namespace wendrimar
