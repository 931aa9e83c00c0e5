// The game over and its two ways out: the revive and the restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/scene_manager.h"
#include "engine/widgets/button.h"
#include "gameplay/game_over_and_revive.h"
#include "gameplay_manager_test_support.h"

namespace wendrimar::testing {
namespace {

using Outcome = sdk::SimulatedMediationSdk::Outcome;

// Fetches the button through the current manager on each call, so that it stays right after a
// reload has replaced the scene. Works while the object is hidden too, which lets tests check that
// a hidden button is also switched off.
engine::Button& NoThanks(RunWorld& world) {
    return *world.manager()._noThanksBtnObj->GetComponent<engine::Button>();
}
// Tells whether the object is switched on, which is separate from whether the button accepts a
// tap.
bool NoThanksShown(RunWorld& world) {
    return world.manager()._noThanksBtnObj->activeSelf();
}

TEST(GameplayGameOverTest, CountsTheDeathReportsItAndOffersNoThanksAfterFiveSeconds) {
    RunWorld world;
    world.LoadGameplay();
    world.manager().SetPlayerLastSavedInRoom(7);
    // Drops what loading and saving the room have reported, because the comparison below is with
    // the whole list and any extra entry would fail it.
    world.analytics().Clear();

    world.manager().ShowPlayerGameOverUI();

    EXPECT_TRUE(world.manager()._gameOverUICanvasObj->activeSelf());
    EXPECT_FALSE(NoThanksShown(world));
    EXPECT_EQ(world.prefs().GetInt("PlayerPrefsDeaths"), 1);
    // Comparing the full list checks the order and the room number, and also that nothing else was
    // reported.
    EXPECT_EQ(
        world.analytics().Texts(),
        (std::vector<std::string>{R"(progression Failed "Rooms" "7")", R"(progression Fail "7")"}));
    EXPECT_EQ(world.CountTraced("services", "RequestGameRating"), 1);

    // 4.9 s and then 0.2 s more enclose the five-second wait. The cross promotion must come with
    // the button, while the rating request was already made at the catch.
    world.RunFor(4.9);
    EXPECT_FALSE(NoThanksShown(world));
    EXPECT_EQ(world.CountTraced("services", "ShowCrossPromoPopUp false"), 0);
    world.RunFor(0.2);
    EXPECT_TRUE(NoThanksShown(world));
    EXPECT_EQ(world.CountTraced("services", "ShowCrossPromoPopUp false"), 1);
}

// One scene life may count one death, whichever way the further catches arrive.
TEST(GameplayGameOverTest, ASecondCatchInTheSameSceneLifeCountsNothing) {
    RunWorld world;
    world.LoadGameplay();
    world.manager().SetPlayerLastSavedInRoom(3);
    world.manager().ShowPlayerGameOverUI();
    // One second in, the first routine is still waiting for its five seconds, so the further
    // catches meet it half done.
    world.RunFor(1.0);
    // Another monster, or a monster starting the routine itself.
    world.manager().ShowPlayerGameOverUI();
    // Starts the routine without going through the manager's call, so a guard in that call alone
    // would not be enough to keep the counts at one.
    world.manager().gameOver->StartCoroutine(world.manager().gameOver->GameOverRoutine());
    // Longer than five seconds after the last start, so a second routine would have had time to
    // show its own promotion.
    world.RunFor(6.0);

    EXPECT_EQ(world.prefs().GetInt("PlayerPrefsDeaths"), 1);
    EXPECT_EQ(world.analytics().Count(R"(progression Fail "3")"), 1);
    EXPECT_EQ(world.CountTraced("services", "RequestGameRating"), 1);
    EXPECT_EQ(world.CountTraced("services", "ShowCrossPromoPopUp false"), 1);
    EXPECT_TRUE(world.manager().GameOverUnderWay());
}

TEST(GameplayGameOverTest, NoThanksNeverAppearsWhileThePauseHoldsGameTime) {
    RunWorld world;
    world.LoadGameplay();
    world.manager().ShowPlayerGameOverUI();
    world.RunFor(2.0);
    world.app.SetTimeScale(0.0f);
    // The run has to end although game time stands still, so these 30 s are not scaled time.
    world.RunFor(30.0);
    EXPECT_FALSE(NoThanksShown(world));
    world.app.SetTimeScale(1.0f);
    // Game time adds up to 2.0 + 0 + 2.9 = 4.9 s here, and 5.1 s after the next step.
    world.RunFor(2.9);
    EXPECT_FALSE(NoThanksShown(world));
    world.RunFor(0.2);
    EXPECT_TRUE(NoThanksShown(world));
}

TEST(GameplayGameOverTest, DeathsAddUpOverSceneLives) {
    RunWorld world;
    world.prefs().SetInt("PlayerPrefsDeaths", 4);
    world.LoadGameplay();
    world.manager().ShowPlayerGameOverUI();
    world.manager().ReloadActiveScene();
    // The second catch must fall in the new scene life; in the old one it would not count and the
    // total would stop at 5 instead of 4 + 1 + 1 = 6.
    ASSERT_TRUE(world.RunUntilSceneChanges());
    world.manager().ShowPlayerGameOverUI();
    EXPECT_EQ(world.prefs().GetInt("PlayerPrefsDeaths"), 6);
}

// ---------------------------------------------------------------------------------------------
// Revive

TEST(GameplayReviveTest, WithoutAdsTheReviveReloadsAtTheLastSavedRoomPositionAndYaw) {
    RunWorld world;
    world.LoadGameplay();
    // Saved on the way, after the fresh start: last save room 4 at (1, 0, 40), yaw 90.
    world.WriteProgress(SaveUpTo(4));
    world.manager().ShowPlayerGameOverUI();

    ASSERT_TRUE(RunTestScene::ButtonAt(world.app, RunTestScene::kReviveButtonPath)->Click());
    EXPECT_FALSE(NoThanksShown(world));
    EXPECT_FALSE(world.manager()._reviveAdsBtn->interactable());
    EXPECT_FALSE(NoThanks(world).interactable());
    // The revive point is kept in the statics because the scene that holds the manager is about to
    // be replaced. The new scene reads it and clears the request, as checked after the reload.
    EXPECT_TRUE(world.statics().reviveRequested);
    EXPECT_EQ(world.statics().reviveRoom, 4);

    ASSERT_TRUE(world.RunUntilSceneChanges());
    EXPECT_FALSE(world.statics().reviveRequested);
    // The saved positions grow by 10 for each room, so z tells the room: 40 is room 4.
    EXPECT_NEAR(world.player().position().z, 40.0f, 1e-4f);
    EXPECT_NEAR(world.player().position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(world.player().eulerAngles().y, 90.0f, 1e-3f);
    // The room of the revive and the two before it are shown, and the exit door of room 3, just
    // behind the player, is locked.
    EXPECT_TRUE(world.RoomShown(4));
    EXPECT_TRUE(world.RoomShown(3));
    EXPECT_TRUE(world.RoomShown(2));
    EXPECT_TRUE(world.ExitDoorLocked(3));
    EXPECT_FALSE(world.manager()._gameOverUICanvasObj->activeSelf());
}

// The reward alone is not enough: with no saved room to return to, the request must end up
// cleared. A missing file and a file with empty lists are tried because both mean that there is no
// progress.
TEST(GameplayReviveTest, ARewardedReviveWithoutProgressLeavesNoRevivePoint) {
    struct Case {
        const char* name;
        bool writeEmptyFile;
    };
    for (const Case& c : {Case{"no file", false}, Case{"empty lists", true}}) {
        SCOPED_TRACE(c.name);
        RunWorld world;
        world.LoadGameplay();
        if (c.writeEmptyFile) world.WriteProgress(ProgressSaveData{});
        world.statics().reviveRequested = true;  // left over; the revive must clear it
        world.manager().gameOver->PrepareReviveAndReload(true);
        EXPECT_FALSE(world.statics().reviveRequested);
    }
}

TEST(GameplayReviveTest, AnUnrewardedAnswerStoresNoRevivePointAndStillReloads) {
    RunWorld world;
    // A usable save exists, so the missing revive point can come from the unrewarded answer and
    // not from a lack of progress.
    world.WriteProgress(SaveUpTo(4));
    world.LoadGameplay();
    world.manager().gameOver->PrepareReviveAndReload(false);
    EXPECT_FALSE(world.statics().reviveRequested);
    EXPECT_FALSE(NoThanks(world).interactable());
    // The load is requested but not yet carried out, since no frame has run after the call.
    EXPECT_TRUE(world.app.scenes().HasPendingLoad());
}

// One way a revive video can go. Without a filled video the outcome has no part to play, so the
// value given in the last case is a filler.
struct AdReviveCase {
    const char* name;
    bool filled;
    Outcome outcome;
    bool revived;  // else the reload restarts at the checkpoint
};

class GameplayAdReviveTest : public ::testing::TestWithParam<AdReviveCase> {};

TEST_P(GameplayAdReviveTest, TheVideoDecidesBetweenTheRevivePointAndTheCheckpoint) {
    const AdReviveCase& c = GetParam();
    RunWorld world;
    Ads ads(world, c.filled);
    // The last saved room is 7 and the checkpoint is 5, so the two ways out end in different
    // places: z 70 for the revive and z 50 for the restart.
    world.WriteProgress(SaveUpTo(7, 5));
    world.LoadGameplay();
    ASSERT_TRUE(world.RoomShown(5));  // started at the checkpoint
    world.manager().ShowPlayerGameOverUI();
    ads.sdk.SetNextShowOutcome(c.outcome);

    ASSERT_TRUE(RunTestScene::ButtonAt(world.app, RunTestScene::kReviveButtonPath)->Click());
    // Switched off at the tap, with or without a video, so that a second tap cannot ask again.
    EXPECT_FALSE(world.manager()._reviveAdsBtn->interactable());
    ASSERT_TRUE(world.RunUntilSceneChanges());

    if (c.revived) {
        EXPECT_NEAR(world.player().position().z, 70.0f, 1e-4f);
        EXPECT_TRUE(world.RoomShown(7));
        EXPECT_TRUE(world.ExitDoorLocked(6));
    } else {
        EXPECT_NEAR(world.player().position().z, 50.0f, 1e-4f);
        EXPECT_NEAR(world.player().eulerAngles().y, 180.0f, 1e-3f);
        EXPECT_FALSE(world.RoomShown(7));
        EXPECT_TRUE(world.ExitDoorLocked(4));
    }
    // Holds on both paths: the request was either used by the new scene or not left standing.
    EXPECT_FALSE(world.statics().reviveRequested);
}

INSTANTIATE_TEST_SUITE_P(
    GameplayOutcomes, GameplayAdReviveTest,
    ::testing::Values(AdReviveCase{"Rewarded", true, Outcome::Completed, true},
                      AdReviveCase{"ShowFailed", true, Outcome::ShowFailed, false},
                      AdReviveCase{"NoVideo", false, Outcome::Completed, false}),
    [](const ::testing::TestParamInfo<AdReviveCase>& info) {
        // Googletest accepts letters, digits and underscores here and needs each name to be
        // unique, which is why the case names have no spaces.
        return std::string(info.param.name);
    });

// A revive video left before its reward: no scene loads, no death is added, and the panel offers
// its choices again as they stood before the tap, so that the player can still revive.
TEST(GameplayReviveTest, AVideoClosedBeforeItsRewardLeavesThePanelWithItsChoices) {
    struct Case {
        const char* what;
        double tapAfter;  // seconds after the catch; No thanks shows at 5
    };
    for (const Case& c : {Case{"after No thanks showed", 5.5}, Case{"before it showed", 0.5}}) {
        SCOPED_TRACE(c.what);
        RunWorld world;
        Ads ads(world);
        world.WriteProgress(SaveUpTo(7, 5));
        world.LoadGameplay();
        // A reload opens a scene with the same name, so the handle is what shows whether one has
        // happened.
        const int scene = world.app.scenes().GetActiveScene().handle;
        world.manager().ShowPlayerGameOverUI();
        world.RunFor(c.tapAfter);
        auto revive = [&world]() -> engine::Button& { return *world.manager()._reviveAdsBtn; };

        ads.sdk.SetNextShowOutcome(Outcome::ClosedEarly);
        ASSERT_TRUE(revive().Click());
        // The choices stay off at 1.5 s and are back at 2.5 s, so the wait for a late reward ends
        // between those two moments.
        world.RunFor(1.5);  // closed after 1 s; a late reward would still count
        EXPECT_FALSE(revive().interactable());
        world.RunFor(1.0);
        ASSERT_EQ(world.app.scenes().GetActiveScene().handle, scene) << "no scene loaded";
        EXPECT_FALSE(world.app.scenes().HasPendingLoad());
        EXPECT_TRUE(revive().interactable());
        // In the early case at most 0.5 + 2.5 = 3 s have passed since the catch, so the button
        // must still be hidden; in the late case it must have come back.
        EXPECT_EQ(NoThanksShown(world), c.tapAfter > 5.0);
        EXPECT_TRUE(world.manager()._gameOverUICanvasObj->activeSelf());
        // Five more seconds complete the wait of the early case even if the time of the video did
        // not count, so the button has to show in both cases.
        world.RunFor(5.0);
        EXPECT_TRUE(NoThanksShown(world));
        EXPECT_TRUE(NoThanks(world).interactable());
        EXPECT_EQ(world.app.scenes().GetActiveScene().handle, scene);
        EXPECT_EQ(world.prefs().GetInt("PlayerPrefsDeaths"), 1);
        EXPECT_FALSE(world.statics().reviveRequested);

        // The player tries again and watches to the end.
        ads.sdk.SetNextShowOutcome(Outcome::Completed);
        ASSERT_TRUE(revive().Click());
        ASSERT_TRUE(world.RunUntilSceneChanges());
        EXPECT_NEAR(world.player().position().z, 70.0f, 1e-4f);
        // The refused video and the revive belong to the same catch, so the count stays at one
        // even after the reload.
        EXPECT_EQ(world.prefs().GetInt("PlayerPrefsDeaths"), 1);
    }
}

// ---------------------------------------------------------------------------------------------
// Restart

TEST(GameplayRestartTest, NoThanksReloadsAtTheCheckpointOnceTheInterstitialCloses) {
    RunWorld world;
    Ads ads(world);
    world.WriteProgress(SaveUpTo(7, 5));
    world.LoadGameplay();
    world.manager().ShowPlayerGameOverUI();
    // Just past five seconds, so that the button is on offer when it is tapped.
    world.RunFor(5.1);
    const int scene = world.app.scenes().GetActiveScene().handle;

    ASSERT_TRUE(RunTestScene::ButtonAt(world.app, RunTestScene::kNoThanksButtonPath)->Click());
    EXPECT_EQ(ads.sdk.CountCalls("ShowInterstitial"), 1u);
    world.RunFor(1.0);  // the interstitial is still on screen
    EXPECT_EQ(world.app.scenes().GetActiveScene().handle, scene);

    ASSERT_TRUE(world.RunUntilSceneChanges());
    // 50 is the checkpoint in room 5; the last save in room 7 would have given 70. The restart
    // leaves the progress file in place.
    EXPECT_NEAR(world.player().position().z, 50.0f, 1e-4f);
    EXPECT_TRUE(world.RoomShown(5));
    EXPECT_TRUE(world.ProgressFileExists());
}

TEST(GameplayRestartTest, WithoutAnInterstitialTheRestartReloadsAtOnce) {
    RunWorld world;  // no ads manager at all
    world.LoadGameplay();
    world.manager().ShowPlayerGameOverUI();
    // Called directly because the button would not be shown for another five seconds.
    world.manager().OnNoThanksButtonClicked();
    EXPECT_TRUE(world.app.scenes().HasPendingLoad());
    EXPECT_EQ(world.app.scenes().GetActiveScene().name, "Gameplay");
}

}  // namespace
}  // namespace wendrimar::testing
