#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/event_analytics_service.h"
#include "sdk/progression_analytics_service.h"

namespace engine {
class Application;
}

namespace sdk {

// Both analytics services of the headless game, recorded in one place. Every call is kept in
// order (for tests), written to the trace as kind "analytics" (`event "App_Started"`,
// `progression Completed "Rooms" "5"`, `progression Complete "5"`) and appended as one JSON line
// to "analytics.jsonl" in the data folder, so a run can be checked after it ends.
class SimulatedAnalytics {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    // One call the game made.
    struct Entry {
        enum class Type {
            EventsInitialized,       // event analytics Initialize
            PushNotifications,       // event analytics StartPushNotifications
            ProgressionInitialized,  // progression analytics Initialize
            Custom,                  // event analytics CustomEvent
            EventProgression,        // event analytics ProgressionEvent
            Progression,             // progression analytics ProgressionEvent
        };
        Type type = Type::Custom;
        std::string name;                                       // Custom
        std::optional<std::string> value;                       // Custom with a value text
        EventAnalyticsService::Parameters parameters;           // Custom with a table
        ProgressionStatus status = ProgressionStatus::Started;  // EventProgression
        std::string environment;                                // EventProgression
        std::string stage;                                      // EventProgression
        ProgressionKind kind = ProgressionKind::Start;          // Progression
        std::string progression;                                // Progression

        // The trace text: `event "App_Started"`, `event "Internet_Monitor" = "Pop_Up_Shown"`,
        // `event "X" {a="1", b="2"}`, `progression Failed "Rooms" "7"`, `progression Fail "7"`,
        // `init events`, `init push`, `init progression`.
        std::string ToString() const;
    };

    explicit SimulatedAnalytics(engine::Application& app);
    ~SimulatedAnalytics();
    SimulatedAnalytics(const SimulatedAnalytics&) = delete;
    SimulatedAnalytics& operator=(const SimulatedAnalytics&) = delete;

    // Makes a fresh recorder the one `app` uses for both services and returns it.
    static SimulatedAnalytics& Install(engine::Application& app);
    // The recorder `app` uses (installed by default) for at least one of the two services; null
    // when other services were installed for both.
    static SimulatedAnalytics* Of(engine::Application& app);

    EventAnalyticsService& eventAnalytics();
    ProgressionAnalyticsService& progressionAnalytics();

    bool eventsInitialized() const { return eventsInitialized_; }
    bool pushNotificationsStarted() const { return pushNotificationsStarted_; }
    bool progressionInitialized() const { return progressionInitialized_; }

    // What was sent, in order.
    const std::vector<Entry>& entries() const { return entries_; }
    // The trace texts of the entries, in order.
    std::vector<std::string> Texts() const;
    // How many entries have this trace text.
    int Count(const std::string& text) const;
    void Clear() { entries_.clear(); }

private:
    class EventService;
    class ProgressionService;
    friend class EventService;
    friend class ProgressionService;

    void Add(Entry entry);
    void AppendLine(const Entry& entry);

    engine::Application& app_;
    std::unique_ptr<EventService> events_;
    std::unique_ptr<ProgressionService> progression_;
    std::vector<Entry> entries_;
    bool eventsInitialized_ = false;
    bool pushNotificationsStarted_ = false;
    bool progressionInitialized_ = false;
};

}  // namespace sdk
