// The single instance, the checks and the download. The hand-out to the managers is in
// events_system_manager_dispatch.cpp.
#include "publishing/events_system_manager.h"

#include "engine/files/file_store.h"
#include "engine/objects/application.h"
#include "engine/objects/application_settings.h"
#include "engine/objects/single_instance.h"
#include "engine/time/invoke_table.h"
#include "engine/web/web_client.h"
#include "publishing/player_dawla_getter.h"
#include "startup/consents_manager.h"
#include "startup/remote_origin.h"
#include "startup/text_cipher_settings.h"
#include "startup/text_decryptor.h"

namespace wendrimar {

namespace {
constexpr float kOfflineRecheckSeconds = 10.0f;
constexpr float kRetrySeconds = 10.0f;
constexpr float kParsingRecheckSeconds = 20.0f;
constexpr double kParsePauseSeconds = 1.0;
// The first check runs at once and the next ones 10 s apart, so the twelfth falls about 110 s into
// an unbroken offline start.
constexpr int kOfflineChecksBeforeTellingTheMonitor = 12;

// A document id from the consent settings becomes part of an address: letters and digits only.
bool IsDocumentId(const std::string& id) {
    // The loop below would accept an empty id, so it is refused first. The bytes are read as
    // unsigned char because std::isalnum is undefined for negative values other than EOF.
    if (id.empty()) return false;
    for (unsigned char c : id)
        if (!std::isalnum(c)) return false;
    return true;
}
}  // namespace

EventsSystemManager* EventsSystemManager::instance(engine::Application& app) {
    return engine::LiveInstance<EventsSystemManager>(app);
}

void EventsSystemManager::Awake() {
    try {
        // When the suffix does not decipher, the cache name stays empty and the manager still
        // registers. The fetch builds the same suffix again, so the failure there counts as a
        // failed attempt.
        cacheFileName = std::string(kCacheFilePrefix) + BuildMetaDataUrlSuffix();
    } catch (const std::exception& e) {
        App().log().Error(std::string("The metadata address suffix does not decipher: ") +
                          e.what());
    }
    engine::RegisterInstance(*this, engine::InstancePolicy::kPersistentFirst);
}

std::function<void()> EventsSystemManager::FindInvokable(std::string_view methodName) {
    // The text must match the one passed to Invoke in this class, because the delayed calls find
    // their method by it.
    static const engine::InvokeTable<EventsSystemManager> table{
        {"StartCheckingForMetaData", &EventsSystemManager::StartCheckingForMetaData},
    };
    return table.Bind(*this, methodName);
}

// Entry point of the fetch and target of every delayed call. Each run either reschedules itself,
// stops because the work is done, or starts one fetch.
void EventsSystemManager::StartCheckingForMetaData() {
    if (!App().settings().IsReachable()) {
        ++offlineChecks;
        Invoke("StartCheckingForMetaData", kOfflineRecheckSeconds);
        // The checks go on after the report; the flag keeps them from repeating it until a fetch
        // has been started.
        if (offlineChecks >= kOfflineChecksBeforeTellingTheMonitor && !offlineFailureReported) {
            offlineFailureReported = true;
            TellTheMonitorTheFetchFailed(true);
        }
        return;
    }
    if (parsingInProgress) {
        // A document is waiting to be parsed, so no second fetch starts. Looking again later
        // covers the case where that parse fails.
        if (!metaDataApplied) Invoke("StartCheckingForMetaData", kParsingRecheckSeconds);
        return;
    }
    if (metaDataApplied) return;
    offlineFailureReported = false;
    StartCoroutine(FetchMetaDataRoutine());
}

// Picks the document for the player's country and falls back to the default id whenever a piece of
// the choice is missing or refused.
std::string EventsSystemManager::ChooseDocumentId() {
    ConsentsManager* consents = ConsentsManager::Instance(App());
    // A run started past the first scene has no consent manager: settings not grabbed.
    if (consents == nullptr || !consents->RemoteGdprDataGrabbed() ||
        !consents->GrabbedGdprSettings())
        return metaDataDocId;
    // The two lists are parallel: the id at an index belongs to the code at the same index. They
    // are copied again on each attempt that finds grabbed settings.
    countryCodes = consents->GrabbedGdprSettings()->customDawlasConfigs;
    countryDocIds = consents->GrabbedGdprSettings()->customDawlasLinks;
    PlayerDawlaGetter* country = PlayerDawlaGetter::Instance(App());
    const std::string code =
        country != nullptr ? country->detectedDawlaCode.value_or("") : std::string();
    if (code.empty() || countryCodes.empty()) return metaDataDocId;
    for (std::size_t i = 0; i < countryCodes.size(); ++i) {
        if (countryCodes[i] != code) continue;
        // With codes {"AA", "BB"} and ids {"x1"}, a player in "BB" matches index 1, which has no
        // id, and gets the default. The first match decides; a later duplicate code is not tried.
        if (i >= countryDocIds.size()) return metaDataDocId;
        if (!IsDocumentId(countryDocIds[i])) {
            App().log().Warning("Refused the metadata document id listed for country " + code +
                                ": not letters and digits");
            return metaDataDocId;
        }
        return countryDocIds[i];
    }
    return metaDataDocId;
}

engine::Routine EventsSystemManager::FetchMetaDataRoutine() {
    std::string address;
    try {
        address = BuildMetaDataBaseUrl() + ChooseDocumentId() + BuildMetaDataUrlSuffix();
    } catch (const std::exception& e) {
        OnFailedAttempt(std::string("the address does not decipher: ") + e.what());
        co_return;
    }
    lastAddress_ = address;
    engine::WebRequestPtr request = App().web().Get(address);
    co_await engine::WaitForWebRequest(request);
    if (!request->result().succeeded()) {
        OnFailedAttempt(request->result().error);
        co_return;
    }
    // Set before the pause, so that a check arriving during that second sees the work under way.
    parsingInProgress = true;
    keptBody_ = request->result().body;
    co_await engine::WaitForSeconds(kParsePauseSeconds);
    try {
        ApplyDocument();
    } catch (const std::exception& e) {
        // Left set, this flag would make the retry reschedule itself every 20 s without ever
        // fetching again.
        parsingInProgress = false;
        keptBody_.clear();
        OnFailedAttempt(e.what());
    }
}

// Parses, caches, hands out and marks the document as applied, in that order. A throw from any
// step reaches FetchMetaDataRoutine, which counts it as a failed attempt.
void EventsSystemManager::ApplyDocument() {
    // Parsing checks every section before anything is written or handed out.
    _readAllGameMetaData = AllGameMetaData::Parse(keptBody_);
    engine::FileStore& files = App().files();
    if (files.Exists(cacheFileName)) {
        engine::FileStore::Result deleted = files.Delete(cacheFileName);
        // A cache file that cannot be replaced stops the attempt before any manager has received a
        // section.
        if (!deleted) throw std::runtime_error("cache file: " + deleted.error);
    }
    engine::FileStore::Result written =
        files.WriteText(cacheFileName, _readAllGameMetaData->ToCacheText());
    if (!written) throw std::runtime_error("cache file: " + written.error);
    DispatchMetaData();
    // Set after the hand-out, so an exception from a manager leaves it false and the retry fetches
    // again.
    metaDataApplied = true;
    parsingInProgress = false;
    keptBody_.clear();
    App().trace().Record("metadata", "remote metadata applied");
}

void EventsSystemManager::OnFailedAttempt(const std::string& why) {
    App().log().Warning("Remote metadata attempt failed: " + why);
    // With a limit of 7, failures one to eight find the counter at 0 to 7 and schedule a retry;
    // the ninth finds 8 and gives up. Nothing is rescheduled after that.
    if (errorRetries > maxErrorRetries) {
        App().trace().Record("metadata", "remote metadata given up");
        DispatchMetaDataFailure();
        return;
    }
    ++errorRetries;
    Invoke("StartCheckingForMetaData", kRetrySeconds);
}

std::string EventsSystemManager::BuildMetaDataBaseUrl() const {
    const TextDecryptor decryptor(App().context().Get<TextCipherSettings>());
    std::string base = decryptor.DecryptText(RemoteOrigin::Of(App()).enciphered);
    // Each piece is an enciphered text of its own, so the pieces are deciphered one by one and
    // joined as plain text.
    for (const char* piece : kMetaDataUrlPieces) base += decryptor.DecryptText(piece);
    return base;
}

std::string EventsSystemManager::BuildMetaDataUrlSuffix() const {
    return TextDecryptor(App().context().Get<TextCipherSettings>()).DecryptText(kMetaDataUrlSuffix);
}

}  // namespace wendrimar
