#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/component.h"
#include "engine/time/routine.h"
#include "publishing/all_game_meta_data.h"

namespace engine {
class Application;
}

namespace wendrimar {

// Fetches the remote metadata document once per run, caches it (indented) in the data folder and
// hands each section to the manager that owns it, in a fixed order; when no document can be had
// after nine attempts, it calls every manager's failure operation instead. Offline checks repeat
// every 10 s without counting as failures; a reply waits 1 s before it is parsed.
//
// Every section is checked right after the parse, before the cache and any manager sees the
// document; a document missing one is a failed attempt that hands nothing out. A manager with no
// live instance is skipped (with a trace line), as are managers this build does not have yet.
//
// A persistent single instance of the menu scene.
class EventsSystemManager : public engine::Component {
public:
    // The run's origin, then "/pub", "lish/", "meta", "data/", "do", "cs/": the metadata
    // service. Each piece enciphered.
    static constexpr const char* kMetaDataUrlPieces[] = {
        "0HNFKey3SfEiIBF/JrzLZQ==", "LrR+7h5Lx5AYN+oufsu2LQ==", "0lJFwJDiaG4WN6vFbG4V1w==",
        "PGxLSrCEnAHXskNn0lMN4w==", "miXtH8tOBDjglLFKbsVbbg==", "eYalr7QlqCvrbGbRs1YeQg==",
    };
    // ".json", enciphered: ends the address and the cache file's name.
    static constexpr const char* kMetaDataUrlSuffix = "9p8O9T23GFX0hFgF8A3fdw==";
    static constexpr const char* kMetaDataDocId = "4e6mhIDy3UeZgAbgLUBW2zCQtK6G1kYO9Ao";
    static constexpr const char* kCacheFilePrefix = "gfed00hyr478gtrdf";

private:
    std::optional<AllGameMetaData> _readAllGameMetaData;
    std::string metaDataDocId = kMetaDataDocId;
    std::vector<std::string> countryCodes;
    std::vector<std::string> countryDocIds;
    std::string cacheFileName;
    int maxErrorRetries = 7;
    int errorRetries = 0;
    int offlineChecks = 0;
    bool offlineFailureReported = false;
    bool metaDataApplied = false;
    bool parsingInProgress = false;
    std::string keptBody_;
    std::string lastAddress_;

public:
    static EventsSystemManager* instance(engine::Application& app);

    const std::optional<AllGameMetaData>& readAllGameMetaData() const {
        return _readAllGameMetaData;
    }
    const std::string& CacheFileName() const { return cacheFileName; }
    int ErrorRetries() const { return errorRetries; }
    int OfflineChecks() const { return offlineChecks; }
    bool MetaDataApplied() const { return metaDataApplied; }
    bool ParsingInProgress() const { return parsingInProgress; }
    // The address of the last GET, for tests and the trace.
    const std::string& LastAddress() const { return lastAddress_; }

    // --- Lifecycle -------------------------------------------------------------------------------
    void Awake() override;
    std::function<void()> FindInvokable(std::string_view methodName) override;

    // --- Operations ------------------------------------------------------------------------------
    void StartCheckingForMetaData();
    void DispatchMetaData();
    void DispatchMetaDataFailure();

private:
    engine::Routine FetchMetaDataRoutine();
    std::string ChooseDocumentId();
    std::string BuildMetaDataBaseUrl() const;
    std::string BuildMetaDataUrlSuffix() const;
    void ApplyDocument();
    void OnFailedAttempt(const std::string& why);
    void Skipped(std::string_view manager, std::string_view why);
    // Runs one step on a manager's live instance; without one, the trace says it was skipped.
    template <class Manager, class Step>
    void WithLiveInstance(Manager* manager, std::string_view name, Step step);
    void TellTheMonitorTheFetchFailed(bool useSavedValue);
};

}  // namespace wendrimar
