/*
 * Checks how analytics calls travel from the two service pointers in SdkServices to the recorder
 * behind them. Each call becomes a readable text in the recorder, the same text in the
 * application's trace, and a line of JSON in the data folder. A test may put its own service in
 * one slot; the recorder then goes on serving the other, and takes the slot back once it is
 * emptied. The recorded events belong to one application and are not shared with another.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/files/json.h"
#include "engine/objects/application.h"
#include "sdk/sdk_services.h"
#include "sdk/simulated_analytics.h"

namespace sdk {
namespace {

// A file that cannot be opened gives an empty list, which the line counts in the tests then catch.
// The newline that ends the last record adds no empty entry.
std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Every form of call the game makes, as the trace shows it.
TEST(AnalyticsTest, EveryCallIsRecordedInOrderWithItsReadableText) {
    engine::Application app;
    SdkServices& services = SdkServices::Of(app);
    services.progressionAnalytics->Initialize();
    services.eventAnalytics->Initialize();
    services.eventAnalytics->StartPushNotifications();
    services.eventAnalytics->CustomEvent("App_Started");
    services.eventAnalytics->CustomEvent("Internet_Monitor", "Pop_Up_Shown");
    // Given with Failure first, but the expected text lists At first: the parameters come out in
    // key order, not in the order of the call.
    const EventAnalyticsService::Parameters failure{{"Failure", "NotLoggedIn"}, {"At", "Menu"}};
    services.eventAnalytics->CustomEvent("AchievementSubmitFAILED", failure);
    services.eventAnalytics->ProgressionEvent(ProgressionStatus::Started, "Rooms", "5");
    services.eventAnalytics->ProgressionEvent(ProgressionStatus::Completed, "Rooms", "5");
    services.eventAnalytics->ProgressionEvent(ProgressionStatus::Failed, "Rooms", "6");
    services.progressionAnalytics->ProgressionEvent(ProgressionKind::Start, "5");
    services.progressionAnalytics->ProgressionEvent(ProgressionKind::Complete, "GAME_FINISHED");
    services.progressionAnalytics->ProgressionEvent(ProgressionKind::Fail, "6");

    // The two services word their outcomes differently: Started, Completed and Failed with two
    // texts on one, Start, Complete and Fail with a single text on the other. A reader can tell
    // from the line which service got the event.
    const std::vector<std::string> expected = {
        "init progression",
        "init events",
        "init push",
        R"(event "App_Started")",
        R"(event "Internet_Monitor" = "Pop_Up_Shown")",
        R"(event "AchievementSubmitFAILED" {At="Menu", Failure="NotLoggedIn"})",
        R"(progression Started "Rooms" "5")",
        R"(progression Completed "Rooms" "5")",
        R"(progression Failed "Rooms" "6")",
        R"(progression Start "5")",
        R"(progression Complete "GAME_FINISHED")",
        R"(progression Fail "6")",
    };
    SimulatedAnalytics* recorder = SimulatedAnalytics::Of(app);
    ASSERT_NE(recorder, nullptr);
    EXPECT_EQ(recorder->Texts(), expected);
    std::vector<std::string> traced;
    for (const auto& event : app.trace().EventsOfKind("analytics")) traced.push_back(event.text);
    EXPECT_EQ(traced, expected);
    EXPECT_TRUE(services.eventAnalytics->IsInitialized());
    EXPECT_TRUE(services.progressionAnalytics->IsInitialized());
    EXPECT_TRUE(recorder->pushNotificationsStarted());
    EXPECT_EQ(recorder->Count(R"(progression Start "5")"), 1);
}

TEST(AnalyticsTest, TheTwoServicesStartUninitialisedAndIndependently) {
    engine::Application app;
    SdkServices& services = SdkServices::Of(app);
    EXPECT_FALSE(services.eventAnalytics->IsInitialized());
    EXPECT_FALSE(services.progressionAnalytics->IsInitialized());
    // One recorder answers for both services, yet it has to keep their initialised states apart.
    services.eventAnalytics->Initialize();
    EXPECT_FALSE(services.progressionAnalytics->IsInitialized());
}

TEST(AnalyticsTest, EachEventIsAppendedAsOneJsonLineToTheDataFolder) {
    engine::Application app;
    SdkServices& services = SdkServices::Of(app);
    // Neither service is initialised here and the events are still written: recording does not
    // wait for Initialize.
    services.eventAnalytics->CustomEvent("App_Started");
    services.eventAnalytics->CustomEvent("AppIdentifier", "Key=com.example;");
    services.eventAnalytics->ProgressionEvent(ProgressionStatus::Failed, "Rooms", "12");
    services.progressionAnalytics->ProgressionEvent(ProgressionKind::Fail, "12");

    // Read while the application is still alive, so the events have to reach the disk when they
    // are sent, not at shutdown.
    const auto lines = ReadLines(app.dataFolder() / SimulatedAnalytics::kFileName);
    ASSERT_EQ(lines.size(), 4u);
    struct Expected {
        const char* type;
        const char* key;
        const char* value;
    };
    // The rows follow the order of the calls, and the key to look at differs by row: the second
    // text of a custom event is stored under value, the last text of an event progression under
    // stage.
    const Expected expected[] = {{"custom", "name", "App_Started"},
                                 {"custom", "value", "Key=com.example;"},
                                 {"event_progression", "stage", "12"},
                                 {"progression", "progression", "12"}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        auto parsed = engine::ParseJson(lines[i]);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed.value->at("type"), expected[i].type);
        EXPECT_EQ(parsed.value->at(expected[i].key), expected[i].value);
    }
    EXPECT_EQ(engine::ParseJson(lines[2]).value->at("status"), "Failed");
    EXPECT_EQ(engine::ParseJson(lines[3]).value->at("status"), "Fail");
}

TEST(AnalyticsTest, TextsWithQuotesAndNewlinesStayOneLineOfJson) {
    engine::Application app;
    SdkServices::Of(app).eventAnalytics->CustomEvent("Name \"quoted\"\nsecond line", "a\tb");
    const auto lines = ReadLines(app.dataFolder() / SimulatedAnalytics::kFileName);
    // A newline written raw would split the record and make this 2. It has to be escaped in the
    // file and come back as a real newline when parsed.
    ASSERT_EQ(lines.size(), 1u);
    auto parsed = engine::ParseJson(lines[0]);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed.value->at("name"), "Name \"quoted\"\nsecond line");
}

// Stands in for a real service a build might install.
class CountingEvents final : public EventAnalyticsService {
public:
    // Counts the calls that reach this service; IsInitialized is a mere question and is left out.
    int calls = 0;
    void Initialize() override { ++calls; }
    void StartPushNotifications() override { ++calls; }
    bool IsInitialized() const override { return false; }
    void CustomEvent(const std::string&) override { ++calls; }
    void CustomEvent(const std::string&, const std::string&) override { ++calls; }
    void CustomEvent(const std::string&, const Parameters&) override { ++calls; }
    void ProgressionEvent(ProgressionStatus, const std::string&, const std::string&) override {
        ++calls;
    }
};

TEST(AnalyticsTest, AnInstalledServiceTakesOverAndTheRecorderKeepsTheOther) {
    engine::Application app;
    SimulatedAnalytics& recorder = SimulatedAnalytics::Install(app);
    auto counting = std::make_shared<CountingEvents>();
    // Only the event slot changes hands, so App_Started goes to the counter and the recorder's
    // list holds the progression alone.
    SdkServices::Of(app).eventAnalytics = counting;

    SdkServices::Of(app).eventAnalytics->CustomEvent("App_Started");
    SdkServices::Of(app).progressionAnalytics->ProgressionEvent(ProgressionKind::Start, "1");
    EXPECT_EQ(counting->calls, 1);
    EXPECT_EQ(recorder.Texts(), std::vector<std::string>{R"(progression Start "1")"});
    EXPECT_EQ(SimulatedAnalytics::Of(app), &recorder);

    // A service that goes missing is the recorder again.
    SdkServices::Of(app).eventAnalytics = nullptr;
    SdkServices::Of(app).eventAnalytics->CustomEvent("App_Started");
    // One, not two: the first App_Started went to the counting service, and just the call after
    // the slot was emptied reached the recorder.
    EXPECT_EQ(recorder.Count(R"(event "App_Started")"), 1);
}

TEST(AnalyticsTest, EachApplicationRecordsItsOwnEvents) {
    engine::Application a;
    engine::Application b;
    SdkServices::Of(a).eventAnalytics->CustomEvent("App_Started");
    EXPECT_EQ(SimulatedAnalytics::Of(a)->entries().size(), 1u);
    EXPECT_TRUE(SimulatedAnalytics::Of(b)->entries().empty());
}

}  // namespace
}  // namespace sdk
