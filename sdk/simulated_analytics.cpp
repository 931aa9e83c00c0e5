/*
 * Records what the game sends to its two analytics services instead of sending it anywhere. Each
 * service call becomes an Entry and goes through Add(), which passes it to the application's
 * trace, appends it to a log file and keeps it in memory. Texts() and Count() read the entries in
 * memory, in their text form. Install() and Of() tie a recorder to the application's SdkServices,
 * which own it together with the services it lends out.
 */
#include "sdk/simulated_analytics.h"

#include <algorithm>
#include <utility>

#include "engine/files/file_store.h"
#include "engine/files/json.h"
#include "engine/objects/application.h"
#include "engine/objects/context.h"
#include "sdk/sdk_services.h"

namespace sdk {

const char* ToString(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Started:
            return "Started";
        case ProgressionStatus::Completed:
            return "Completed";
        case ProgressionStatus::Failed:
            return "Failed";
    }
    return "?";
}

const char* ToString(ProgressionKind kind) {
    switch (kind) {
        case ProgressionKind::Start:
            return "Start";
        case ProgressionKind::Complete:
            return "Complete";
        case ProgressionKind::Fail:
            return "Fail";
    }
    return "?";
}

namespace {

using Type = SimulatedAnalytics::Entry::Type;

// The quotes keep an empty text visible, as "".
std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// The other fields keep their defaults, and the readers look only at those that belong to the
// type.
SimulatedAnalytics::Entry NewEntry(Type type) {
    SimulatedAnalytics::Entry entry;
    entry.type = type;
    return entry;
}

// These names go into the trace fields and the log file, apart from the wording of
// Entry::ToString(). They also tell the two progression services apart, whose texts both begin
// with "progression".
const char* TypeName(Type type) {
    switch (type) {
        case Type::EventsInitialized:
            return "init_events";
        case Type::PushNotifications:
            return "init_push";
        case Type::ProgressionInitialized:
            return "init_progression";
        case Type::Custom:
            return "custom";
        case Type::EventProgression:
            return "event_progression";
        case Type::Progression:
            return "progression";
    }
    return "?";
}

}  // namespace

// The two services are thin faces over the one recorder.
// The two services are thin faces over the one recorder.
class SimulatedAnalytics::EventService final : public EventAnalyticsService {
public:
    // Keeps a plain reference, which holds because the recorder owns this service and is destroyed
    // with it.
    explicit EventService(SimulatedAnalytics& owner) : owner_(owner) {}

    // Calling it again leaves the flag true but records another entry, so repeated initialisation
    // shows up in the log.
    void Initialize() override {
        owner_.eventsInitialized_ = true;
        owner_.Add(NewEntry(Type::EventsInitialized));
    }
    void StartPushNotifications() override {
        owner_.pushNotificationsStarted_ = true;
        owner_.Add(NewEntry(Type::PushNotifications));
    }
    bool IsInitialized() const override { return owner_.eventsInitialized_; }

    // With neither value nor parameters set, the text is just the quoted name, such as: event
    // "App_Started".
    void CustomEvent(const std::string& name) override {
        Entry entry = NewEntry(Type::Custom);
        entry.name = name;
        owner_.Add(std::move(entry));
    }
    // An empty value still counts as a value: the text then ends in = "", unlike that of the
    // overload without one.
    void CustomEvent(const std::string& name, const std::string& value) override {
        Entry entry = NewEntry(Type::Custom);
        entry.name = name;
        entry.value = value;
        owner_.Add(std::move(entry));
    }
    void CustomEvent(const std::string& name, const Parameters& parameters) override {
        Entry entry = NewEntry(Type::Custom);
        entry.name = name;
        entry.parameters = parameters;
        owner_.Add(std::move(entry));
    }
    void ProgressionEvent(ProgressionStatus status, const std::string& environment,
                          const std::string& stage) override {
        Entry entry = NewEntry(Type::EventProgression);
        entry.status = status;
        entry.environment = environment;
        entry.stage = stage;
        owner_.Add(std::move(entry));
    }

private:
    SimulatedAnalytics& owner_;
};

// Has an initialised flag of its own, so starting one service does not make the other report
// itself ready.
class SimulatedAnalytics::ProgressionService final : public ProgressionAnalyticsService {
public:
    explicit ProgressionService(SimulatedAnalytics& owner) : owner_(owner) {}

    void Initialize() override {
        owner_.progressionInitialized_ = true;
        owner_.Add(NewEntry(Type::ProgressionInitialized));
    }
    bool IsInitialized() const override { return owner_.progressionInitialized_; }
    void ProgressionEvent(ProgressionKind kind, const std::string& progression) override {
        Entry entry = NewEntry(Type::Progression);
        entry.kind = kind;
        entry.progression = progression;
        owner_.Add(std::move(entry));
    }

private:
    SimulatedAnalytics& owner_;
};

// Count() compares against this text, so a change of wording here changes what its callers have to
// pass.
std::string SimulatedAnalytics::Entry::ToString() const {
    switch (type) {
        case Type::EventsInitialized:
            return "init events";
        case Type::PushNotifications:
            return "init push";
        case Type::ProgressionInitialized:
            return "init progression";
        case Type::Custom: {
            std::string text = "event " + Quoted(name);
            if (value) text += " = " + Quoted(*value);
            if (!parameters.empty()) {
                text += " {";
                bool first = true;
                // The parameters come from a std::map, so they are listed in key order whatever
                // order the game added them in: b=2 and a=1 read {a="1", b="2"}.
                for (const auto& [key, parameter] : parameters) {
                    if (!first) text += ", ";
                    first = false;
                    text += key + "=" + Quoted(parameter);
                }
                text += "}";
            }
            return text;
        }
        case Type::EventProgression:
            // The sdk:: prefix is needed because this member function's own name hides the free
            // ToString overloads. Status Started, environment Rooms and stage 12 read: progression
            // Started "Rooms" "12".
            return std::string("progression ") + sdk::ToString(status) + " " + Quoted(environment) +
                   " " + Quoted(stage);
        case Type::Progression:
            return std::string("progression ") + sdk::ToString(kind) + " " + Quoted(progression);
    }
    return "?";
}

// Both services receive *this before the recorder is fully built, which works because their
// constructors only store the reference.
SimulatedAnalytics::SimulatedAnalytics(engine::Application& app)
    : app_(app),
      events_(std::make_unique<EventService>(*this)),
      progression_(std::make_unique<ProgressionService>(*this)) {}

// Defined in this file, where the nested service classes are complete, so that what the recorder
// owns can be deleted.
SimulatedAnalytics::~SimulatedAnalytics() = default;

// Replaces whatever services were installed before. Code still holding a shared pointer to an old
// service keeps using that one, and its calls do not reach the new recorder.
SimulatedAnalytics& SimulatedAnalytics::Install(engine::Application& app) {
    SdkServices& services = app.context().Get<SdkServices>();
    services.simulatedAnalytics = std::make_shared<SimulatedAnalytics>(app);
    // Both must be null here, or SdkServices::Of() would leave the earlier services in place.
    services.eventAnalytics = nullptr;
    services.progressionAnalytics = nullptr;
    // Of() hands both services to the new recorder, sharing its lifetime.
    SdkServices::Of(app);
    return *services.simulatedAnalytics;
}

// Going through SdkServices::Of() means that a first call may create the default recorder.
SimulatedAnalytics* SimulatedAnalytics::Of(engine::Application& app) {
    SdkServices& services = SdkServices::Of(app);
    const std::shared_ptr<SimulatedAnalytics>& recorder = services.simulatedAnalytics;
    if (!recorder) return nullptr;
    // One service still coming from the recorder is enough to return it; the result is null only
    // when both have been replaced.
    if (services.eventAnalytics.get() != &recorder->eventAnalytics() &&
        services.progressionAnalytics.get() != &recorder->progressionAnalytics())
        return nullptr;
    return recorder.get();
}

EventAnalyticsService& SimulatedAnalytics::eventAnalytics() {
    return *events_;
}
ProgressionAnalyticsService& SimulatedAnalytics::progressionAnalytics() {
    return *progression_;
}

std::vector<std::string> SimulatedAnalytics::Texts() const {
    std::vector<std::string> texts;
    texts.reserve(entries_.size());
    for (const Entry& entry : entries_) texts.push_back(entry.ToString());
    return texts;
}

// Matches the whole text, so counting event "A" leaves out event "A" = "1".
int SimulatedAnalytics::Count(const std::string& text) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [&](const Entry& e) { return e.ToString() == text; }));
}

// The single way in for entries, which keeps the trace, the log file and the list in memory in the
// same order.
void SimulatedAnalytics::Add(Entry entry) {
    std::string text = entry.ToString();
    std::map<std::string, std::string> fields{{"type", TypeName(entry.type)}};
    app_.trace().Record("analytics", text, std::move(fields));
    AppendLine(entry);
    // Moved only now, because the steps above still read the entry.
    entries_.push_back(std::move(entry));
}

// One line per call, appended: the log grows with the run and is never rewritten, so a plain
// append is enough (nothing reads it back while the game runs).
void SimulatedAnalytics::AppendLine(const Entry& entry) {
    const std::filesystem::path& folder = app_.dataFolder();
    // Without a data folder no log is written, but the entry is still traced and kept in memory.
    if (folder.empty()) return;
    engine::Json line = engine::Json::object();
    line["frame"] = app_.time().frameCount;
    line["time"] = static_cast<float>(app_.time().time);
    line["type"] = TypeName(entry.type);
    switch (entry.type) {
        case Type::Custom:
            line["name"] = entry.name;
            // The key is left out when there is no value, so a reader of the log can tell that
            // from an empty one.
            if (entry.value) line["value"] = *entry.value;
            if (!entry.parameters.empty()) {
                engine::Json table = engine::Json::object();
                for (const auto& [key, value] : entry.parameters) table[key] = value;
                line["parameters"] = std::move(table);
            }
            break;
        case Type::EventProgression:
            line["status"] = sdk::ToString(entry.status);
            line["environment"] = entry.environment;
            line["stage"] = entry.stage;
            break;
        case Type::Progression:
            // Both progression types use the "status" key, but with different words: Started,
            // Completed and Failed above, Start, Complete and Fail here.
            line["status"] = sdk::ToString(entry.kind);
            line["progression"] = entry.progression;
            break;
        // The initialisation entries have no details, so their lines hold just frame, time and
        // type.
        default:
            break;
    }
    // The file store refuses a link or a FIFO planted in the file's place and logs why.
    app_.files().AppendText(kFileName, engine::DumpJson(line) + '\n');
}

}  // namespace sdk
