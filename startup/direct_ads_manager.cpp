// The single instance, start-up, what the remote metadata sets and the log. The consent steps are
// in direct_ads_manager_consent.cpp, the app-open ad and the banner in their own files.
#include "startup/direct_ads_manager.h"

#include <exception>

#include "engine/files/preferences.h"
#include "engine/objects/application.h"
#include "engine/objects/single_instance.h"
#include "sdk/simulated_direct_ads_sdk.h"
#include "shared/build_log.h"
#include "startup/app_open_ads_meta_data.h"
#include "startup/text_cipher_settings.h"
#include "startup/text_decryptor.h"

namespace wendrimar {

DirectAdsManager* DirectAdsManager::Instance(engine::Application& app) {
    return engine::LiveInstance<DirectAdsManager>(app);
}

void DirectAdsManager::Awake() {
    // When registration is refused, the method ends before subscribing, so appStateSubscription_
    // stays 0 and OnDestroy has nothing to undo.
    if (!engine::RegisterInstance(*this, engine::InstancePolicy::kPersistentFirst)) return;
    // The callback holds a handle, not a bare this, and looks the manager up at each report; a
    // report arriving after the manager is gone does nothing.
    engine::Ref<DirectAdsManager> self(this);
    appStateSubscription_ =
        sdk::SimulatedDirectAdsSdk::Of(App()).SubscribeAppState([self](sdk::DirectAppState state) {
            if (DirectAdsManager* manager = self.Get()) manager->OnAppStateChanged(state);
        });
    AppOpenAdShownAtStartUp = false;
}

void DirectAdsManager::OnDestroy() {
    if (appStateSubscription_ == 0) return;
    sdk::SimulatedDirectAdsSdk::Of(App()).UnsubscribeAppState(appStateSubscription_);
    appStateSubscription_ = 0;
}

// Both units in use are overwritten with the built-in ones here, so remote units have to be set
// after Start. Consent begins at once only if the app-open key is stored; otherwise this method
// leaves start-up to a later call.
void DirectAdsManager::Start() {
    appOpenAdUnit = androidAppOpenAdUnit;
    bannerAdUnit = androidBannerAdUnit;
    _appOpenAdsSystemIsON = App().prefs().HasKey(appOpenRegisteredPrefKey);
    if (_appOpenAdsSystemIsON) CheckConsentAndInitMobileAds();
}

// With useRemoteBannerUnit true and no unit given, the unit becomes empty, DecipherUnit then
// returns none and no banner view is created. With it false, the current unit stays.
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
        // The key's presence is the whole message: Start only asks whether it exists, so turning
        // the system off means deleting the key, not storing 0.
        App().prefs().SetInt(appOpenRegisteredPrefKey, 1);
        bannerWanted = wanted;
        CheckConsentAndInitMobileAds();
        return;
    }
    // With the flag down, IsAppOpenAdAvailable answers false, and the consent call below is not
    // turned away by an earlier start-up when a banner is wanted.
    sdkInitialized = false;
    if (App().prefs().HasKey(appOpenRegisteredPrefKey))
        App().prefs().DeleteKey(appOpenRegisteredPrefKey);
    bannerWanted = wanted;
    if (bannerWanted) CheckConsentAndInitMobileAds();
}

void DirectAdsManager::OnMetaDataGrabFail() {
    if (!sdkInitialized) CheckConsentAndInitMobileAds();
}

// -----------------------------------------------------------------------------------------------
// Units and the log

std::optional<std::string> DirectAdsManager::DecipherUnit(const std::string& enciphered,
                                                          std::string_view what) {
    if (enciphered.empty()) {
        // The built-in banner unit is empty on purpose: no remote unit, no banner.
        App().trace().Record("ads", "no " + std::string(what) + " unit: nothing is requested");
        return std::nullopt;
    }
    // The settings lookup and the decryptor's construction are inside the try as well, so a
    // standard exception from either also ends as a warning and no unit. Callers need only test
    // the optional.
    try {
        const TextDecryptor decryptor(App().context().Get<TextCipherSettings>());
        return decryptor.DecryptText(enciphered);
    } catch (const std::exception& e) {
        App().log().Warning("The " + std::string(what) + " unit does not decipher (" + e.what() +
                            "): nothing is requested");
        return std::nullopt;
    }
}

// Example: "App open ad paid {0} {1}." with valueMicros 1500 and currency "USD" becomes "App open
// ad paid 1500 USD."; the number is written undivided.
std::string DirectAdsManager::WithPaidValue(std::string text, const sdk::DirectAdValue& value) {
    // "{0}" is the value in the network's unit, "{1}" its currency.
    const auto put = [&text](const std::string& mark, const std::string& with) {
        // Only the first occurrence of a mark is replaced, and a text without the mark is left as
        // it is.
        if (const auto at = text.find(mark); at != std::string::npos)
            text.replace(at, mark.size(), with);
    };
    put("{0}", std::to_string(value.valueMicros));
    put("{1}", value.currencyCode);
    return text;
}

// BuildLog keeps nothing; the trace keeps the same texts for whoever reads the run.
void DirectAdsManager::LogInfo(const std::string& text) {
    BuildLog::Info(text);
    App().trace().Record("ads", text);
}

void DirectAdsManager::LogError(const std::string& text) {
    BuildLog::Error(text);
    // The level field sets these entries apart from LogInfo's, which go under the same "ads" name.
    App().trace().Record("ads", text, {{"level", "error"}});
}

}  // namespace wendrimar
