/*
 * Checks which analytics events a start-up sends. A preference marks an installation that has been
 * counted: without it the run sends the first-run events and then App_Started, with it App_Started
 * alone. The application is set unreachable before Boot, so the results do not rest on a network
 * reply.
 */
#include "startup/after_consents_systems_initializers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files/preferences.h"
#include "engine/objects/application_settings.h"
#include "engine/objects/scene_manager.h"
#include "publishing/remote_test_world.h"
#include "sdk/simulated_analytics.h"

namespace wendrimar {
namespace {

// What the start-up sent, without the services' initialisations.
std::vector<std::string> Sent(engine::Application& app) {
    // The recorder's initialisation texts begin with init, and rfind with position 0 matches only
    // at the start, so an event that merely contains the word is kept.
    std::vector<std::string> texts;
    for (const std::string& text : sdk::SimulatedAnalytics::Of(app)->Texts())
        if (text.rfind("init", 0) != 0) texts.push_back(text);
    return texts;
}

struct RunCase {
    bool recordedBefore;
    std::vector<std::string> sent;
};

TEST(AfterConsentsSystemsInitializersTest, TheFirstRunOfAnInstallationSendsItsEventsOnce) {
    const RunCase cases[] = {
        {false,
         {"progression Complete \"1_Unique_User\"", "progression Start \"com.example.wendrimar\"",
          "event \"AppIdentifier\" = \"Key=com.example.wendrimar;\"", "event \"App_Started\""}},
        {true, {"event \"App_Started\""}},
    };
    for (const RunCase& c : cases) {
        testing::RemoteTestWorld world;
        world.app.settings().SetReachable(false);
        // Has to be in place before Boot, as the start-up decides by it.
        if (c.recordedBefore) world.app.prefs().SetInt("Unique_User_recorded", 1);
        world.Boot();
        world.Run(0.5);
        EXPECT_EQ(Sent(world.app), c.sent) << c.recordedBefore;
        EXPECT_EQ(world.app.prefs().GetInt("Unique_User_recorded"), 1);
        EXPECT_EQ(world.app.prefs().GetInt("PrefMenuFromGameplay"), 1);
        auto* analytics = sdk::SimulatedAnalytics::Of(world.app);
        EXPECT_TRUE(analytics->eventsInitialized());
        EXPECT_TRUE(analytics->pushNotificationsStarted());
        EXPECT_TRUE(analytics->progressionInitialized());
    }
}

TEST(AfterConsentsSystemsInitializersTest, ASecondMenuEntryRunsNothing) {
    testing::RemoteTestWorld world;
    world.app.settings().SetReachable(false);
    world.Boot();
    world.Run(0.5);
    // Enters the menu again: there must still be one initializer object afterwards and a single
    // App_Started.
    world.app.scenes().LoadScene(1);
    world.Run(0.5);
    EXPECT_EQ(sdk::SimulatedAnalytics::Of(world.app)->Count("event \"App_Started\""), 1);
    EXPECT_EQ(world.app.FindObjectsOfType<AfterConsentsSystemsInitializers>().size(), 1u);
}

}  // namespace
}  // namespace wendrimar
