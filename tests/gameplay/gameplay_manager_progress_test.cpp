// The run's progress: rooms and milestones, coins, the play time and the finish.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/objects/scene_manager.h"
#include "gameplay/player_move_controller.h"
#include "gameplay_manager_test_support.h"

namespace wendrimar::testing {
namespace {

int Submissions(const RunWorld& world, const std::string& achievement) {
    return world.CountTraced("services", "SubmitAnAchievement " + achievement);
}

TEST(GameplayMilestoneTest, EachMilestoneIsWrittenAndSubmittedOnceOtherRoomsNever) {
    RunWorld world;
    world.LoadGameplay();
    GameplayManager& manager = world.manager();
    // Walks the manager's own table, so a milestone added there is covered without a change here.
    for (const GameplayManager::Milestone& m : GameplayManager::kMilestones) {
        SCOPED_TRACE(m.room);
        manager.SetPlayerLastSavedInRoom(m.room);
        EXPECT_EQ(manager.PlayerLastSavedInRoom(), m.room);
        EXPECT_EQ(world.prefs().GetInt(m.prefKey), 1);
        EXPECT_EQ(Submissions(world, m.achievement), 1);
        // Walking out and back in again, or coming back in a later scene life.
        manager.SetPlayerLastSavedInRoom(m.room + 1);
        manager.SetPlayerLastSavedInRoom(m.room);
        EXPECT_EQ(Submissions(world, m.achievement), 1);
    }
    // The total catches what the per-achievement counts cannot: a visit to the room after a
    // milestone that submitted something else.
    EXPECT_EQ(world.Traced("services").size(), GameplayManager::kMilestones.size());
}

TEST(GameplayMilestoneTest, RoomsBesideTheMilestonesWriteNothing) {
    RunWorld world;
    world.LoadGameplay();
    // Loading writes traces of its own; they are dropped so that only the room changes are judged.
    world.app.trace().Clear();
    // Includes direct neighbours such as 36 and 38 around milestone 37, so a check by range
    // instead of by exact room would fail.
    for (int room : {1, 4, 6, 14, 36, 38, 50, 99}) world.manager().SetPlayerLastSavedInRoom(room);
    EXPECT_TRUE(world.Traced("services").empty());
    EXPECT_TRUE(world.Traced("pref").empty());
    EXPECT_EQ(world.manager().PlayerLastSavedInRoom(), 99);
}

TEST(GameplayMilestoneTest, AMilestoneKeptFromAnEarlierRunIsNotSubmittedAgain) {
    RunWorld world;
    // Written before the load, as an earlier run would have left it. This stored mark, not
    // anything in memory, is what holds back a second submission.
    world.prefs().SetInt("PrefReachRoom37", 1);
    world.LoadGameplay();
    world.manager().SetPlayerLastSavedInRoom(37);
    EXPECT_EQ(Submissions(world, "ReachROOM37"), 0);
}

TEST(GameplayCoinsTest, EachCoinAddsOneToTheStoreAndTheCounter) {
    RunWorld world;
    world.prefs().SetInt("PlayerPrefsCoins", 8);
    world.WriteProgress(SaveUpTo(6, 5));  // a fresh start would forget the coins
    world.LoadGameplay();
    world.manager().OnPlayerPickedUpCoin();
    world.manager().OnPlayerPickedUpCoin();
    // Starts at 8, and two pick-ups make 10; the counter text must follow the store.
    EXPECT_EQ(world.prefs().GetInt("PlayerPrefsCoins"), 10);
    EXPECT_EQ(world.hud()._coinsCounterTxtSpot->text(), "10");
}

// ---------------------------------------------------------------------------------------------
// Play time and the finish

TEST(GameplayPlaytimeTest, CreditsFifteenSecondsPerFifteenSecondsOfGameTimeOnly) {
    RunWorld world;
    world.LoadGameplay();
    // Just short of the first credit, so the key must not exist yet. Another 0.2 s makes 15.1 s,
    // and the credit is a whole 15, not the time elapsed.
    world.RunFor(14.9);
    EXPECT_FALSE(world.prefs().HasKey("PlayerTotalGameplayTime"));
    world.RunFor(0.2);
    EXPECT_FLOAT_EQ(world.prefs().GetFloat("PlayerTotalGameplayTime"), 15.0f);
    world.app.SetTimeScale(0.0f);
    world.RunFor(60.0);  // a pop-up is up
    EXPECT_FLOAT_EQ(world.prefs().GetFloat("PlayerTotalGameplayTime"), 15.0f);
    world.app.SetTimeScale(1.0f);
    // The game clock stood at 15.1 s through the pause, so 15 more seconds reach 30.1 and bring
    // exactly one further credit. Had the paused minute counted, four more would have been added.
    world.RunFor(15.0);
    EXPECT_FLOAT_EQ(world.prefs().GetFloat("PlayerTotalGameplayTime"), 30.0f);
}

struct FinishTimeCase {
    const char* name;
    // Must not affect the total: AfterALongMenu spends 100 s here and still expects 3.5.
    double menuSeconds;    // real time in the menu before the gameplay scene
    double playedSeconds;  // real time in the gameplay scene before the finish
    float storedBefore;    // "PlayerTotalGameplayTime" before the scene
    float expectedTotal;   // after the finish
};

class GameplayFinishTimeTest : public ::testing::TestWithParam<FinishTimeCase> {};

TEST_P(GameplayFinishTimeTest, TheRemainderCountsFromTheStartOfThisSceneLife) {
    const FinishTimeCase& c = GetParam();
    RunWorld world;
    // A zero is left unwritten, so those cases start without the key, like a first run.
    if (c.storedBefore > 0.0f) world.prefs().SetFloat("PlayerTotalGameplayTime", c.storedBefore);
    world.app.scenes().LoadScene(RunTestScene::kMainMenuScene);
    world.Frames(1);
    world.RunFor(c.menuSeconds);
    world.LoadGameplay();
    world.RunFor(c.playedSeconds);

    // Adds what the periodic credits have not covered yet: 33.5 s played is two credits of 15 plus
    // a remainder of 3.5.
    world.manager().OnPlayerFinishedUpTheGame();

    const float total = world.prefs().GetFloat("PlayerTotalGameplayTime");
    // The counter starts in the frame the scene starts, which may be one frame off.
    EXPECT_NEAR(total, c.expectedTotal, 0.05f);
    // The score is the total cut to whole seconds, 220.25 giving 220. It is derived from the
    // stored value, so a frame of drift cannot make the two disagree.
    const auto score = static_cast<long long>(std::trunc(total));
    EXPECT_EQ(world.CountTraced("services", "SubmitScoreToLeaderboard " + std::to_string(score) +
                                                " FastestFinishTime"),
              1);
}

INSTANTIATE_TEST_SUITE_P(
    GameplayCases, GameplayFinishTimeTest,
    ::testing::Values(FinishTimeCase{"StraightIn", 0.0, 3.5, 0.0f, 3.5f},
                      FinishTimeCase{"AfterALongMenu", 100.0, 3.5, 0.0f, 3.5f},
                      FinishTimeCase{"AfterTwoCredits", 10.0, 33.5, 0.0f, 33.5f},
                      FinishTimeCase{"OnTopOfEarlierRuns", 0.0, 20.25, 200.0f, 220.25f}),
    [](const ::testing::TestParamInfo<FinishTimeCase>& info) {
        return std::string(info.param.name);
    });

TEST(GameplayFinishTest, ClearsTheRunReportsItAndLoadsTheMainMenu) {
    RunWorld world;
    world.prefs().SetInt("PlayerPrefsCoins", 5);
    world.prefs().SetInt("PlayerPrefsDeaths", 3);
    world.prefs().SetInt("PlayerPrefLastRoom", 40);
    // With the 2 seconds played below the total is about 102.75, which is submitted as 102.
    world.prefs().SetFloat("PlayerTotalGameplayTime", 100.75f);
    world.WriteProgress(SaveUpTo(6, 5));
    world.LoadGameplay();
    world.RunFor(2.0);
    // Drops the events of the start, so the exact list compared below holds only what the finish
    // reports.
    world.analytics().Clear();

    world.manager().OnPlayerFinishedUpTheGame();

    // The default of -1 separates a counter written as 0 from a key that was deleted.
    EXPECT_EQ(world.prefs().GetInt("PlayerPrefsCoins", -1), 0);
    EXPECT_EQ(world.prefs().GetInt("PlayerPrefsDeaths", -1), 0);
    EXPECT_EQ(world.prefs().GetInt("PlayerPrefLastRoom", -1), 0);
    EXPECT_EQ(world.prefs().GetInt("PlayerFinishedGameOnce"), 1);
    EXPECT_FALSE(world.ProgressFileExists());
    EXPECT_EQ(world.analytics().Texts(),
              (std::vector<std::string>{R"(event "GAME_FINISHED")",
                                        R"(progression Complete "GAME_FINISHED")"}));
    EXPECT_EQ(world.CountTraced("services", "SubmitScoreToLeaderboard 102 FastestFinishTime"), 1);
    EXPECT_TRUE(PlayerMoveController::Instance(world.app)->PlayerMovesBlocked());
    EXPECT_TRUE(world.hud().SpritesMomentarilyDeactivated);
    // The load is only requested here and happens in the next frame, so the gameplay objects can
    // still be read up to this point.
    EXPECT_TRUE(world.app.scenes().HasPendingLoad());

    world.Frames(1);
    EXPECT_EQ(world.app.scenes().GetActiveScene().name, "MainMenu");
    // The manager goes away with its scene; from here on the world's accessors to it must not be
    // used.
    EXPECT_EQ(GameplayManager::Instance(world.app), nullptr);
}

TEST(GameplayFinishTest, ANonNumberTotalIsSubmittedAsZero) {
    RunWorld world;
    world.prefs().SetString("PlayerTotalGameplayTime", "not a number");
    world.LoadGameplay();
    // Called right after the load, so the remainder is under a second and is cut to 0.
    world.manager().OnPlayerFinishedUpTheGame();
    // A key of another type reads as the default and is then overwritten with the remainder.
    EXPECT_EQ(world.CountTraced("services", "SubmitScoreToLeaderboard 0 FastestFinishTime"), 1);
}

TEST(GameplaySceneEventTest, StopPlayerMovementAndRotationFreezesThePlayer) {
    RunWorld world;
    world.LoadGameplay();
    PlayerMoveController& player = *world.manager()._playerMoveController;
    // A moving body is needed, since one already at rest would pass without being stopped.
    player.PlayerRigidBody()->SetVelocity({1.0f, 0.0f, 2.0f});
    world.manager().StopPlayerMovementAndRotation();
    EXPECT_EQ(player.PlayerRigidBody()->velocity(), (engine::Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(player.PlayerMovesBlocked());
    EXPECT_TRUE(player.PlayerRotationBlocked());
}

}  // namespace
}  // namespace wendrimar::testing
