// The single instance and the first scene's consent flow. The pop-up is in
// consents_manager_pop_up.cpp.
#include "startup/consents_manager.h"

#include "engine/files/json_record_reader.h"
#include "engine/objects/application.h"
#include "engine/objects/application_settings.h"
#include "engine/objects/scene_manager.h"
#include "engine/objects/single_instance.h"
#include "engine/web/web_client.h"
#include "shared/build_log.h"
#include "startup/consent_manager_ios_att.h"
#include "startup/direct_ads_manager.h"
#include "startup/remote_origin.h"
#include "startup/text_cipher_settings.h"
#include "startup/text_decryptor.h"

namespace wendrimar {

ConsentsManager* ConsentsManager::Instance(engine::Application& app) {
    return engine::LiveInstance<ConsentsManager>(app);
}

// Returns a reference into the application's Statics, so the caller sees the maker's address until
// a fetched record replaces it.
const std::string& ConsentsManager::DevPrivacyPolicyLink(engine::Application& app) {
    return app.context().Get<Statics>().currentPrivacyPolicyLink;
}

ConsentsManager::Statics& ConsentsManager::statics() const {
    return App().context().Get<Statics>();
}

void ConsentsManager::Awake() {
    engine::RegisterInstance(*this, engine::InstancePolicy::kPersistentFirst);
}

void ConsentsManager::Start() {
    // The names must be set before SetUpPopUpTexts, which builds the labels from them.
    ApplyBuildIdentity();
    if (engine::GameObject* canvas = _customGdprPopUpCanvasObj.Get()) canvas->SetActive(false);
    SetUpPopUpTexts();
    StartCoroutine(ConsentSceneFlow());
}

void ConsentsManager::ApplyBuildIdentity() {
    appDisplayName = "Wendrimar";
    developerDisplayName = "Tolvessa Studios";
    statics().currentPrivacyPolicyLink = statics().mainPrivacyPolicyLink;
}

// Each step waits frame by frame on a flag that a callback or the fetch routine sets. Where a
// step's component is not wired, the flag is set directly, or its loop would never end.
engine::Routine ConsentsManager::ConsentSceneFlow() {
    if (ConsentManagerIosATT* att = _iOSAttConsentManager.Get())
        att->GetPlayerConsentForIosAtt([this] { OnIosAttDone(); });
    else
        OnIosAttDone();
    while (!iOSConsentHasBeenGathered) {
        co_await engine::NextFrame();
    }
    // Offline, both the remote settings and the ad network's consent step are skipped, and the
    // members keep their defaults.
    if (!App().settings().IsReachable()) {
        App().scenes().LoadScene(nextSceneToLoadIndex);
        co_return;
    }
    StartCoroutine(FetchRemoteConsentSettings());
    // The time is added after each frame: at 0.5 s a frame, 5.0 still passes the test and the loop
    // ends on the eleventh frame, at 5.5. A failed fetch leaves the flag false, so the wait then
    // runs to the limit. The fetch is not cancelled here, so a late answer can still be applied.
    while (!remoteGdprDataGrabbed && remoteFetchTimer <= remoteFetchTimeout) {
        co_await engine::NextFrame();
        remoteFetchTimer += App().time().deltaTime;
    }
    if (DirectAdsManager* ads = _directAdsManager.Get())
        ads->UpdateConsentInformation([this] { OnAdsConsentDone(); }, false);
    else
        OnAdsConsentDone();  // nothing to ask without the ads manager
    // This wait has no time limit: the scene loads only once the ads manager has run its callback.
    while (!adsConsentHasBeenGathered) {
        co_await engine::NextFrame();
    }
    App().scenes().LoadScene(nextSceneToLoadIndex);
}

// Nothing is applied until the whole body has parsed. Each early co_return leaves the flag false
// and the earlier settings and privacy address in place.
engine::Routine ConsentsManager::FetchRemoteConsentSettings() {
    remoteGdprDataGrabbed = false;
    std::string address;
    try {
        address = BuildConsentUrlPrefix() + remoteConsentDocId + BuildConsentUrlSuffix();
    } catch (const std::exception& e) {
        App().log().Error(std::string("The consent settings address does not decipher: ") +
                          e.what());
        co_return;
    }
    engine::WebRequestPtr request = App().web().Get(address);
    co_await engine::WaitForWebRequest(request);
    if (!request->result().succeeded()) co_return;
    BuildLog::Info("Deserializing REMOTELY GRABBED CONSENT Data ****************...");
    CustomGdprPopUpSettings record;
    try {
        record = CustomGdprPopUpSettings::Parse(request->result().body);
    } catch (const std::exception& e) {
        App().log().Warning(std::string("Consent settings refused: ") + e.what());
        co_return;
    }
    // The flag is raised after the settings and the address are stored, so whoever sees it true
    // finds them complete.
    _grabbedGdprSettings = record;
    showCustomPopUp = record.showCustomPopupUIBeforeCmp;
    forceAcceptToContinue = record.forceAcceptPopupToContinue;
    statics().currentPrivacyPolicyLink = record.privacyPolicyLink;
    remoteGdprDataGrabbed = true;
    App().trace().Record("consent", std::string("consent settings applied: pop-up ") +
                                        (showCustomPopUp ? "on" : "off") + ", " +
                                        (record.useNormalStylePopUp ? "normal" : "SDK-like") +
                                        " style");
}

// Each piece is a cipher text of its own, so the pieces are deciphered one by one and the plain
// texts joined in array order after the origin. A piece that does not decipher throws, which
// FetchRemoteConsentSettings catches.
std::string ConsentsManager::BuildConsentUrlPrefix() const {
    const TextDecryptor decryptor(App().context().Get<TextCipherSettings>());
    std::string prefix = decryptor.DecryptText(RemoteOrigin::Of(App()).enciphered);
    for (const char* piece : kConsentUrlPieces) prefix += decryptor.DecryptText(piece);
    return prefix;
}

std::string ConsentsManager::BuildConsentUrlSuffix() const {
    return TextDecryptor(App().context().Get<TextCipherSettings>()).DecryptText(kConsentUrlSuffix);
}

void ConsentsManager::OnIosAttDone() {
    iOSConsentHasBeenGathered = true;
}

void ConsentsManager::OnAdsConsentDone() {
    adsConsentHasBeenGathered = true;
}

}  // namespace wendrimar
