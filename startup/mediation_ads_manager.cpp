// Start-up, the single instance and what the three ad formats share. Each format's requests and
// reports live in mediation_ads_manager_<format>.cpp.
#include "startup/mediation_ads_manager.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/objects/application.h"
#include "engine/objects/single_instance.h"
#include "engine/time/invoke_table.h"
#include "sdk/simulated_mediation_sdk.h"
#include "startup/mediation_ads_state_manager.h"
#include "startup/text_cipher_settings.h"
#include "startup/text_decryptor.h"

namespace wendrimar {

namespace {

// Declares the audience neither child-directed nor age-restricted for every mediated network, in
// the order the networks' adapters expect to find them.
constexpr std::pair<std::string_view, std::string_view> kAudienceMetaData[] = {
    {sdk::metadata_keys::kMediatedNetworkCoppa, "false"},
    {sdk::metadata_keys::kMediatedNetworkChildDirectedApp, "false"},
    {sdk::metadata_keys::kDirectNetworkChildDirectedTreatment, "false"},
    {sdk::metadata_keys::kDirectNetworkUnderAgeOfConsent, "false"},
    {sdk::metadata_keys::kThirdNetworkCoppa, "false"},
    {"Vungle_coppa", "false"},
    {"AppLovin_AgeRestrictedUser", "false"},
    {"Meta_Mixed_Audience", "false"},
    {sdk::metadata_keys::kMetaAdCachePolicy, "ALL"},
    {"Chartboost_Coppa", "false"},
    {"InMobi_AgeRestricted", "false"},
    {"Pangle_COPPA", "0"},
    {"Mintegral_COPPA", "false"},
};

}  // namespace

MediationAdsManager* MediationAdsManager::Instance(engine::Application& app) {
    return engine::LiveInstance<MediationAdsManager>(app);
}

// -----------------------------------------------------------------------------------------------
// Lifecycle

void MediationAdsManager::Awake() {
    // A scene that holds its own copy of the manager came back: the first one carries on.
    if (!engine::RegisterInstance(*this, engine::InstancePolicy::kPersistentFirst)) return;
}

void MediationAdsManager::OnApplicationPause(bool paused) {
    Sdk().SetPaused(paused);
}

std::function<void()> MediationAdsManager::FindInvokable(std::string_view methodName) {
    static const engine::InvokeTable<MediationAdsManager> table{
        {"LoadInterstitialIfNeeded", &MediationAdsManager::LoadInterstitialIfNeeded},
        {"LoadRewardedIfNeeded", &MediationAdsManager::LoadRewardedIfNeeded},
        {"LoadMediationBanner", &MediationAdsManager::LoadMediationBanner},
    };
    return table.Bind(*this, methodName);
}

// -----------------------------------------------------------------------------------------------
// Start-up of the SDK

void MediationAdsManager::InitMediationAds() {
    if (_adsInitialized || initInProgress) return;
    initInProgress = true;
    const AdsStateSettings state = ReadAdsStateSettings();
    _mediationBannerPos = state.mediationBannerPos;

    sdk::MediationSdk& mediationSdk = Sdk();
    SendAudienceDeclarations(mediationSdk);
    mediationSdk.SetNetworkStateTracking(true);
    mediationSdk.SetConsent(true);
    mediationSdk.SetMetaData("do_not_sell", "false");
    mediationSdk.SetMetaData("is_child_directed", "false");
    if (_debugMediationIntegration) mediationSdk.SetMetaData("is_test_suite", "enable");

    // Registered once per SDK: a second start-up (after ads were switched off) must not answer
    // every report twice.
    const bool registerHandlers =
        !(handlersRegisteredOn_ == engine::Ref<sdk::MediationSdk>(&mediationSdk));
    if (registerHandlers) RegisterAdHandlers(mediationSdk);
    if (_debugMediationIntegration) {
        mediationSdk.ValidateIntegration();
        mediationSdk.SetAdaptersDebug(true);
    }
    if (registerHandlers) {
        mediationSdk.initCompleted.AddListener(*this,
                                               &MediationAdsManager::OnMediationInitCompleted);
        handlersRegisteredOn_ = engine::Ref<sdk::MediationSdk>(&mediationSdk);
    }

    // A key that does not decipher ends the start-up here, and ads stay off for this run.
    const std::string& enciphered = state.idKeyIsRemote ? state.remoteIdKey : encipheredAppKey_;
    appKey = TextDecryptor(App().context().Get<TextCipherSettings>()).DecryptText(enciphered);
    mediationSdk.Init(appKey,
                      {sdk::AdUnit::RewardedVideo, sdk::AdUnit::Interstitial, sdk::AdUnit::Banner});
}

void MediationAdsManager::OnMediationInitCompleted() {
    // A start-up that completes after the remote settings turned ads off leaves them off.
    if (AdsInitBlocked()) {
        initInProgress = false;
        return;
    }
    if (_debugMediationIntegration) Sdk().LaunchTestSuite();
    LoadInterstitialIfNeeded();
    LoadRewardedIfNeeded();
    if (_showMediationBanner) LoadMediationBanner();
    _adsInitialized = true;
    initInProgress = false;
}

// -----------------------------------------------------------------------------------------------
// Private steps

// The ads state manager chooses the banner position and whether the app key comes from the remote
// settings. Without one (a run started past the first scene) the values this manager holds stand,
// with the built-in key.
MediationAdsManager::AdsStateSettings MediationAdsManager::ReadAdsStateSettings() const {
    AdsStateSettings settings;
    settings.mediationBannerPos = _mediationBannerPos;
    if (const MediationAdsStateManager* state = MediationAdsStateManager::Instance(App())) {
        settings.mediationBannerPos = state->MediationBannerPosition();
        settings.idKeyIsRemote = state->IdKeyIsRemote();
        settings.remoteIdKey = state->TheRemoteIdKey().value_or("");
    }
    return settings;
}

sdk::MediationSdk& MediationAdsManager::Sdk() {
    if (sdk::MediationSdk* current = sdk_.Get()) return *current;
    sdk::MediationSdk* installed = sdk::MediationSdk::Installed(App());
    if (installed == nullptr) installed = &sdk::SimulatedMediationSdk::Install(App());
    sdk_ = engine::Ref<sdk::MediationSdk>(installed);
    return *installed;
}

bool MediationAdsManager::AdsInitBlocked() const {
    const MediationAdsStateManager* state = MediationAdsStateManager::Instance(App());
    return state != nullptr && state->adsInitBlocked;
}

MediationAdsManager::Statics& MediationAdsManager::statics() const {
    return App().context().Get<Statics>();
}

double MediationAdsManager::Now() const {
    return App().time().realtimeSinceStartup();
}

void MediationAdsManager::SendAudienceDeclarations(sdk::MediationSdk& mediationSdk) {
    for (const auto& [key, value] : kAudienceMetaData)
        mediationSdk.SetMetaData(std::string(key), std::string(value));
}

void MediationAdsManager::RegisterAdHandlers(sdk::MediationSdk& mediationSdk) {
    mediationSdk.rewardedAvailable.AddListener(*this, &MediationAdsManager::OnRewardedAvailable);
    mediationSdk.rewardedUnavailable.AddListener(*this,
                                                 &MediationAdsManager::OnRewardedUnavailable);
    mediationSdk.rewardedShowFailed.AddListener(*this, &MediationAdsManager::OnRewardedShowFailed);
    mediationSdk.rewardedEarned.AddListener(*this, &MediationAdsManager::OnRewardedEarned);
    mediationSdk.rewardedClosed.AddListener(*this, &MediationAdsManager::OnRewardedClosed);

    mediationSdk.interstitialReady.AddListener(*this, &MediationAdsManager::OnInterstitialReady);
    mediationSdk.interstitialLoadFailed.AddListener(*this,
                                                    &MediationAdsManager::OnInterstitialLoadFailed);
    mediationSdk.interstitialShowFailed.AddListener(*this,
                                                    &MediationAdsManager::OnInterstitialShowFailed);
    mediationSdk.interstitialClosed.AddListener(*this, &MediationAdsManager::OnInterstitialClosed);

    mediationSdk.bannerLoaded.AddListener(*this, &MediationAdsManager::OnMediationBannerLoaded);
    mediationSdk.bannerLoadFailed.AddListener(*this,
                                              &MediationAdsManager::OnMediationBannerLoadFailed);
}

float MediationAdsManager::RetryDelay(int failures) {
    return static_cast<float>(1 << std::clamp(failures, 0, 7));
}

}  // namespace wendrimar
