/*
 * Checks which analytics events the game services manager sends for a login, an achievement and a
 * score, and what it remembers of them. A small world logs in during its first frame against
 * simulated services, and the tests then submit and read back the recorded custom events. Stored
 * progress is given as file text, so one world can continue from what another has saved. The
 * stored file and the login result must be set before that first frame.
 */
#include "publishing/game_services_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files/file_store.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "sdk/simulated_analytics.h"
#include "sdk/simulated_game_services.h"

namespace wendrimar {
namespace {

// The manager on its own object; the first frame runs its Start and so the login.
struct ServicesWorld {
    explicit ServicesWorld(bool loginSucceeds, const char* storedFile = nullptr) {
        // Written before the simulated services are first asked for, so that they can find it when
        // they load. With null there is no file, as on a first run.
        if (storedFile) app.files().WriteText(sdk::SimulatedGameServices::kFileName, storedFile);
        sdk::SimulatedGameServices::Of(app).SetLoginSucceeds(loginSucceeds);
        manager = &app.CreateGameObject("GameServices").AddComponent<GameServicesManager>();
        app.RunFrame(0.0);
    }
    // The custom events, as the trace writes them.
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        // Of takes an application that is not const; the cast only serves to read the recorded
        // entries from this const method.
        for (const sdk::SimulatedAnalytics::Entry& e :
             sdk::SimulatedAnalytics::Of(const_cast<engine::Application&>(app))->entries())
            if (e.type == sdk::SimulatedAnalytics::Entry::Type::Custom) out.push_back(e.ToString());
        return out;
    }

    engine::Application app;
    GameServicesManager* manager = nullptr;
};

using Events = std::vector<std::string>;

// The stand-in answers at once, so each outcome's event comes before "AchievementSUBMITTED".
struct SequenceCase {
    const char* name;
    bool login;
    const char* storedFile;
    bool submissionsFail;
    Events expected;
};

// The lists are compared whole and in order, so a missing, extra or swapped event fails the case.
// "AchievementSUBMITTED" follows a refusal as well as a success: it reports that a submission was
// made, not that it was accepted.
TEST(GameServicesManagerTest, EachOutcomeSendsItsEvents) {
    const SequenceCase cases[] = {
        {"logged in, both accepted",
         true,
         nullptr,
         false,
         {R"(event "GameServicesLogin" = "Success")",
          R"(event "AchievementSubmitSUCCESS" = "ReachROOM15")",
          R"(event "AchievementSUBMITTED" = "ReachROOM15")",
          R"(event "LeadeboardSubmitSUCCESS" = "0")"}},
        {"login refused: nothing else is sent",
         false,
         nullptr,
         false,
         {R"(event "GameServicesLogin" = "Failed")"}},
        {"the platform refuses both",
         true,
         nullptr,
         true,
         {R"(event "GameServicesLogin" = "Success")",
          R"(event "AchievementSubmitFAILED" {Failure="AchievementSubmitFailed"})",
          R"(event "AchievementSUBMITTED" = "ReachROOM15")",
          R"(event "LeadeboardSubmitFAILED" {Failure="ScoreSubmitFailed"})"}},
        {"held since an earlier run",
         true,
         R"({"achievements":["ReachROOM15"],"scores":{}})",
         false,
         {R"(event "GameServicesLogin" = "Success")",
          R"(event "AchievementSubmitFAILED" {Failure="AchievementAlreadySubmitted"})",
          R"(event "AchievementSUBMITTED" = "ReachROOM15")",
          R"(event "LeadeboardSubmitSUCCESS" = "0")"}},
        {"a damaged file holds nothing",
         true,
         "{\"achievements\":",
         false,
         {R"(event "GameServicesLogin" = "Success")",
          R"(event "AchievementSubmitSUCCESS" = "ReachROOM15")",
          R"(event "AchievementSUBMITTED" = "ReachROOM15")",
          R"(event "LeadeboardSubmitSUCCESS" = "0")"}},
    };
    for (const SequenceCase& c : cases) {
        ServicesWorld world(c.login, c.storedFile);
        // The login has already run in the constructor, so this affects only the two submissions
        // below.
        sdk::SimulatedGameServices::Of(world.app).SetSubmissionsFail(c.submissionsFail);
        // The achievement goes first because the expected lists have its events before those of
        // the score.
        world.manager->SubmitAnAchievement(AchievementId::ReachROOM15);
        world.manager->SubmitScoreToLeaderboard(0, LeaderboardId::FastestFinishTime);
        EXPECT_EQ(world.Events(), c.expected) << c.name;
        EXPECT_EQ(world.manager->isLoggedIn, c.login) << c.name;
    }
}

TEST(GameServicesManagerTest, LoggedOutSubmissionsChangeNothing) {
    ServicesWorld world(false);
    // Room 100 and the score 512 differ from the values the manager holds without a submission,
    // ReachROOM5 and 0, so a value stored in spite of the missing login would be noticed.
    world.manager->SubmitAnAchievement(AchievementId::ReachROOM100);
    world.manager->SubmitScoreToLeaderboard(512, LeaderboardId::FastestFinishTime);
    world.manager->ShowAchievementsUI();
    EXPECT_EQ(world.manager->lastAchievement, AchievementId::ReachROOM5);
    EXPECT_EQ(world.manager->lastScore, 0);
    EXPECT_FALSE(sdk::SimulatedGameServices::Of(world.app).HasAchievement("ReachROOM100"));
    EXPECT_EQ(sdk::SimulatedGameServices::Of(world.app).screensOpened(), 0);
}

TEST(GameServicesManagerTest, AnUnlockIsKeptForTheNextRun) {
    // Lives outside the inner block because the second world is built from its text after the
    // first world is gone.
    std::string kept;
    {
        ServicesWorld world(true);
        world.manager->SubmitAnAchievement(AchievementId::ReachROOM5);
        kept = world.app.files().ReadText(sdk::SimulatedGameServices::kFileName).value_or("");
    }
    ServicesWorld next(true, kept.c_str());
    next.manager->SubmitAnAchievement(AchievementId::ReachROOM5);
    const Events events = next.Events();
    // Guards the index below, since size() - 2 would wrap around for a shorter list.
    ASSERT_GE(events.size(), 2u);
    // The events are the login, the refusal and "AchievementSUBMITTED", so the outcome is the last
    // but one: index 3 - 2 = 1.
    EXPECT_EQ(events[events.size() - 2],
              R"(event "AchievementSubmitFAILED" {Failure="AchievementAlreadySubmitted"})");
}

}  // namespace
}  // namespace wendrimar
