// Where a scene life of the run begins: the revive point, the last checkpoint, or a fresh start.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "gameplay_manager_test_support.h"

namespace wendrimar::testing {
namespace {

// One revive and the rooms expected on and off after it. The rooms shown are the revive room and
// up to two before it, with the door leading into the revive room locked: room 9 shows 7, 8 and 9,
// hides 6 and 10, and locks the exit door of 8.
struct ReviveCase {
    int room;
    std::set<int> shown;
    std::set<int> hidden;
    int lockedDoor;  // the room whose exit door is locked; 0 for none
    bool wandFrame;
};

class GameplayReviveStartTest : public ::testing::TestWithParam<ReviveCase> {};

TEST_P(GameplayReviveStartTest, ShowsTheRoomsBehindLocksTheWayBackAndPlacesThePlayer) {
    const ReviveCase& c = GetParam();
    RunWorld world;
    // No checkpoint is given, so `checkpointRoom` stays 0 and the placement can come just from the
    // revive request.
    world.WriteProgress(SaveUpTo(c.room));  // yaw 90 at the last save
    GameplayManagerStatics& statics = world.statics();
    statics.reviveRequested = true;
    statics.reviveRoom = c.room;
    // Differs from the saved spot in both axes, so the checks below tell the two apart: for room 9
    // this is x 3, z 91.5, while the save holds x 1, z 90.
    statics.revivePosition = {3.0f, 0.0f, 10.0f * c.room + 1.5f};

    world.LoadGameplay();

    // The request is set before the scene exists, so it outlives a scene life. Start-up has to
    // take it down, or the next load would find it still raised.
    EXPECT_FALSE(statics.reviveRequested);
    for (int room : c.shown) EXPECT_TRUE(world.RoomShown(room)) << "room " << room;
    for (int room : c.hidden) EXPECT_FALSE(world.RoomShown(room)) << "room " << room;
    // Covers the whole default hotel, so an extra locked door fails too. A `lockedDoor` of 0
    // matches no room and expects every door open.
    for (int room = 1; room <= 12; ++room)
        EXPECT_EQ(world.ExitDoorLocked(room), room == c.lockedDoor) << "door of room " << room;
    EXPECT_NEAR(world.player().position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(world.player().position().z, 10.0f * c.room + 1.5f, 1e-4f);
    // The request set above carries no yaw, so the 90 degrees can come just from `lastRotationY`
    // in the file.
    EXPECT_NEAR(world.player().eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(world.hud()._cadreThreeMagicWandObj->activeSelf(), c.wandFrame);
    // A revive keeps the run: the file and the coins stay.
    EXPECT_TRUE(world.ProgressFileExists());
}

INSTANTIATE_TEST_SUITE_P(GameplayRooms, GameplayReviveStartTest,
                         ::testing::Values(ReviveCase{1, {1}, {2}, 0, false},
                                           ReviveCase{2, {1, 2}, {3}, 1, false},
                                           ReviveCase{3, {1, 2, 3}, {4}, 2, false},
                                           ReviveCase{9, {7, 8, 9}, {6, 10}, 8, false},
                                           ReviveCase{10, {8, 9, 10}, {7, 11}, 9, true}),
                         [](const ::testing::TestParamInfo<ReviveCase>& info) {
                             // The name generator has to give each case its own name, so every row
                             // needs a different room.
                             return "Room" + std::to_string(info.param.room);
                         });

TEST(GameplayStartTest, ReviveWithoutAProgressFileKeepsTheYaw) {
    RunWorld world;
    world.statics().reviveRequested = true;
    world.statics().reviveRoom = 2;
    world.statics().revivePosition = {0.0f, 0.0f, 21.0f};
    world.LoadGameplay();
    EXPECT_NEAR(world.player().position().z, 21.0f, 1e-4f);
    // With no file there is no saved yaw to apply, yet the position from the request still counts.
    EXPECT_NEAR(world.player().eulerAngles().y, 0.0f, 1e-3f);
    EXPECT_TRUE(world.RoomShown(2));
}

TEST(GameplayStartTest, ReviveInARoomBeyondTheSceneShowsNothingAndDoesNotFail) {
    // Three rooms make room 40 impossible to find. The request must still be consumed, so that it
    // cannot linger into a later load.
    RunWorld world(3);
    world.statics().reviveRequested = true;
    world.statics().reviveRoom = 40;
    world.LoadGameplay();
    EXPECT_FALSE(world.statics().reviveRequested);
    EXPECT_FALSE(world.RoomShown(3));
}

struct CheckpointCase {
    int checkpoint;
    bool wandFrame;
};

class GameplayCheckpointStartTest : public ::testing::TestWithParam<CheckpointCase> {};

TEST_P(GameplayCheckpointStartTest, ShowsTheCheckpointAndTheTwoRoomsBehindIt) {
    const int c = GetParam().checkpoint;
    RunWorld world;
    // The save runs two rooms past the checkpoint: checkpoint 5 comes with rooms 1 to 7. That
    // shows the start follows the checkpoint and not the furthest saved room.
    world.WriteProgress(SaveUpTo(c + 2, c));
    world.LoadGameplay();

    EXPECT_TRUE(world.RoomShown(c));
    EXPECT_TRUE(world.RoomShown(c - 1));
    EXPECT_TRUE(world.RoomShown(c - 2));
    EXPECT_FALSE(world.RoomShown(c - 3));
    // For checkpoint 12 there is no room 13 in the hotel; `RoomShown` answers false for a room
    // that is absent, so the check holds there as well.
    EXPECT_FALSE(world.RoomShown(c + 1));
    for (int room = 1; room <= 12; ++room)
        EXPECT_EQ(world.ExitDoorLocked(room), room == c - 1) << "door of room " << room;
    // The checkpoint has its own spot and yaw, x 2 and 180 degrees, against x 1 and 90 degrees for
    // the ordinary save. A mix-up of the two fails here.
    EXPECT_NEAR(world.player().position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(world.player().position().z, 10.0f * c, 1e-4f);
    EXPECT_NEAR(world.player().eulerAngles().y, 180.0f, 1e-3f);
    EXPECT_EQ(world.hud()._cadreThreeMagicWandObj->activeSelf(), GetParam().wandFrame);
    EXPECT_TRUE(world.ProgressFileExists());
}

INSTANTIATE_TEST_SUITE_P(GameplayRooms, GameplayCheckpointStartTest,
                         ::testing::Values(CheckpointCase{5, false}, CheckpointCase{12, true}),
                         [](const ::testing::TestParamInfo<CheckpointCase>& info) {
                             return "Room" + std::to_string(info.param.checkpoint);
                         });

// What a fresh start forgets and what it keeps.
void StoreEveryRunKey(engine::Preferences& prefs) {
    // Each key gets a value first, so that every deletion has something to remove. The keys
    // written after this loop are the ones a fresh start must leave alone.
    for (const char* key : GameplayManager::kFreshStartDeletedKeys) prefs.SetInt(key, 3);
    prefs.SetInt("PlayerPrefsDeaths", 4);
    prefs.SetInt("PlayerPrefLastRoom", 7);
    prefs.SetInt("PrefReachRoom5", 1);
    prefs.SetFloat("PlayerTotalGameplayTime", 120.0f);
    prefs.SetInt("LastMagicWandBuffCount", 2);
}

TEST(GameplayStartTest, FreshStartDeletesExactlyTheRunKeysInOrderAndTheFile) {
    struct Case {
        const char* name;
        bool withFile;
    };
    // Both ways into a fresh start: no file at all, and a file whose `checkpointRoom` is 0.
    for (const Case& c : {Case{"no file", false}, Case{"file without a checkpoint", true}}) {
        SCOPED_TRACE(c.name);
        RunWorld world;
        StoreEveryRunKey(world.prefs());
        if (c.withFile) world.WriteProgress(SaveUpTo(4));
        // Has to come after the set-up and before the load, so that the trace holds just what
        // start-up itself does to the preferences.
        world.app.trace().Clear();

        world.LoadGameplay();

        std::vector<std::string> deleted;
        for (const std::string& text : world.Traced("pref"))
            if (text.ends_with(" deleted")) deleted.push_back(text);
        std::vector<std::string> expected;
        for (const char* key : GameplayManager::kFreshStartDeletedKeys)
            expected.push_back(std::string(key) + " deleted");
        // Comparing whole lists checks the order as well, and a key deleted twice or one too many
        // also fails.
        EXPECT_EQ(deleted, expected);
        EXPECT_EQ(world.prefs().GetInt("PlayerPrefsDeaths"), 4);
        EXPECT_EQ(world.prefs().GetInt("PlayerPrefLastRoom"), 7);
        EXPECT_TRUE(world.prefs().HasKey("PrefReachRoom5"));
        EXPECT_FLOAT_EQ(world.prefs().GetFloat("PlayerTotalGameplayTime"), 120.0f);
        EXPECT_EQ(world.prefs().GetInt("LastMagicWandBuffCount"), 2);
        EXPECT_FALSE(world.ProgressFileExists());
        EXPECT_FALSE(world.hud()._cadreThreeMagicWandObj->activeSelf());
        EXPECT_EQ(world.hud()._coinsCounterTxtSpot->text(), "0");
        // Only the first room is on, as the scene holds it.
        EXPECT_TRUE(world.RoomShown(1));
        EXPECT_FALSE(world.RoomShown(2));
    }
}

TEST(GameplayStartTest, StartUpHidesTheRunPanelsAndShowsTheStoredCoins) {
    RunWorld world;
    world.prefs().SetInt("PlayerPrefsCoins", 17);
    world.WriteProgress(SaveUpTo(6, 5));  // a checkpoint keeps the coins
    world.LoadGameplay();

    GameplayManager& manager = world.manager();
    EXPECT_FALSE(manager._gameOverUICanvasObj->activeSelf());
    EXPECT_FALSE(world.hud()._checkpointTextObj->activeSelf());
    EXPECT_FALSE(world.hud()._doorLockedPanel->activeSelf());
    EXPECT_FALSE(world.hud()._refillFlashlightPanel->activeSelf());
    EXPECT_FALSE(world.hud()._cadreFourKeyCubeHelpObj->activeSelf());
    EXPECT_EQ(world.hud()._coinsCounterTxtSpot->text(), "17");
    EXPECT_EQ(GameplayManager::Instance(world.app), &manager);
    EXPECT_TRUE(manager.CurrentlyAdsAreAllowed());
    EXPECT_FALSE(manager.PlayerIsProtectedByMagicWand());
}

TEST(GameplayStartTest, EachSceneLifeRegistersItsOwnManager) {
    RunWorld world;
    world.LoadGameplay();
    // The id is copied out before the reload because the first manager goes away with its scene.
    // Comparing addresses instead could mislead, since a new object may reuse the old one's
    // memory.
    const engine::ObjectId first = GameplayManager::Instance(world.app)->Id();
    world.manager().ReloadActiveScene();
    // Waits for the scene handle to change and then one more frame, so the new manager has started
    // before it is looked up.
    ASSERT_TRUE(world.RunUntilSceneChanges());
    GameplayManager* second = GameplayManager::Instance(world.app);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second, RunTestScene::Manager(world.app));
    EXPECT_FALSE(second->Id() == first);
}

}  // namespace
}  // namespace wendrimar::testing
