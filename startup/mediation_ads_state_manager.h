#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/objects/component.h"
#include "engine/time/routine.h"
#include "sdk/mediation_types.h"
#include "startup/banner_ad_provider.h"

namespace engine {
class Application;
}

namespace wendrimar {

struct AdsMetaData;

// Turns the remote ads settings into the state of the two ads managers and keeps that state on
// the device, so that the next run can start its ads before (or without) the remote document.
// When the remote settings turn ads off on a device that had them on, it holds them off for ten
// seconds of real time and for the rest of the run, and forgets the saved state.
//
// A persistent single instance: the first one is kept for the whole run.
class MediationAdsStateManager : public engine::Component {
public:
    static constexpr const char* PREF_CHECKIN_DONE = "CHECKIN_DONE";
    static constexpr const char* PREF_COOLDOWN_VALUE = "CoolingDowno";
    static constexpr const char* PREF_LAST_SVD_BNNR_STATE = "LastSvdBnneroStatus";
    static constexpr const char* PREF_LAST_SVD_BNNR_PROVIDER = "LastSvdBnneroProvider";
    static constexpr const char* PREF_LAST_SVD_DIRECT_BNNR_POS = "LastSvdDirectBnneroProvider";
    static constexpr const char* PREF_LAST_SVD_AUTO_ADS = "LastSvdAutoIntersititalsState";
    static constexpr const char* PREF_LAST_SVD_AUTO_ADS_COUNTDOWN =
        "LastSvdAutoInterstCountDownToShow";
    static constexpr float kApplyDelaySeconds = 5.0f;
    static constexpr double kDisablePassSeconds = 0.5;
    static constexpr double kDisableLimitSeconds = 10.0;
    // Width over height of the screens that count as tablets (4:3 and thereabouts).
    static constexpr float kTabletRatioMin = 1.31f;
    static constexpr float kTabletRatioMax = 1.35f;
    // Where the mediation banner goes, also for a position code the network does not know.
    static constexpr sdk::BannerPosition kDefaultMediationBannerPos = sdk::BannerPosition::Top;

    // Scene values.
    bool _activateAdsDirectly = false;
    bool _initAdsWhenStatePrefSaved = true;
    bool _disableAdsEvenWithStatePrefSaved = true;
    bool _defaultBannerState = false;
    float _defaultInterstitialCountdown = 90.0f;
    BannerAdProvider _defaultBannerAdProvider = BannerAdProvider::Mediation;
    sdk::BannerPosition _defaultMediationBannerPos = kDefaultMediationBannerPos;
    int _defaultDirectBannerPos = 0;  // the direct network's position code, 0 = top

    // Set while ads are suppressed and for the rest of the run.
    bool adsInitBlocked = false;

private:
    bool idKeyIsRemote_ = false;
    std::optional<std::string> remoteIdKey_;
    bool activateAutoInterstitialsInGame_ = false;
    float interstitialsCountdownToShow_ = 3.0f;

public:
    static MediationAdsStateManager* Instance(engine::Application& app);

    // --- Properties ------------------------------------------------------------------------------
    bool IdKeyIsRemote() const { return idKeyIsRemote_; }
    const std::optional<std::string>& TheRemoteIdKey() const { return remoteIdKey_; }
    bool ActivateAutoInterstitialsInGame() const { return activateAutoInterstitialsInGame_; }
    float InterstitialsCountdownToShow() const { return interstitialsCountdownToShow_; }
    BannerAdProvider CurrentBannerAdProvider() const { return _defaultBannerAdProvider; }
    bool CurrentBannerState() const { return _defaultBannerState; }
    float InterstitialCountDown() const { return _defaultInterstitialCountdown; }
    sdk::BannerPosition MediationBannerPosition() const { return _defaultMediationBannerPos; }
    sdk::BannerPosition CurrentMediationBannerPos() const { return _defaultMediationBannerPos; }
    int CurrentDirectBannerPos() const { return _defaultDirectBannerPos; }

    // --- Lifecycle -------------------------------------------------------------------------------
    void Awake() override;
    void Start() override;
    std::function<void()> FindInvokable(std::string_view methodName) override;

    // --- Remote metadata -------------------------------------------------------------------------
    void AfterMetadataGrabbing(const AdsMetaData& section);
    void OnMetaDataGrabFail();

    // --- State -----------------------------------------------------------------------------------
    void SaveAdsState(bool adsOn);
    void ApplySavedAdsState();

    // Whether a screen of this size counts as a tablet (ratio in single precision).
    static bool IsTabletScreen(int width, int height);

private:
    engine::Routine DisableAdsRoutine();
    void DisablePass();
    bool SavedTrue(std::string_view key) const;
    // The section's position code: 1 top, 2 bottom; anything else is logged and gives the default.
    sdk::BannerPosition MediationBannerPosFromCode(int code) const;
};

}  // namespace wendrimar
