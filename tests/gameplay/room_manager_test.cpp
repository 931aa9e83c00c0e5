/*
 * Moves a player through a simulated hotel and checks what entering, settling in and leaving rooms
 * does to streaming, doors, the progress file, analytics and lights, and how a milestone trigger
 * fires. The base fixture builds one scene per test and advances it in 0.02 s frames; placing the
 * player raises the trigger reports, and the checks then read the rooms, the saved file, the
 * preferences and the trace. The light and trigger fixtures derive from it and work on the same
 * app and hotel. Delays run in simulated time, so the run lengths decide which side of a delay a
 * check falls on.
 */
#include "gameplay/room_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/files/preferences.h"
#include "engine/objects/application.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/light.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/progress_milestone_trigger.h"
#include "interaction/rotating_door.h"
#include "sdk/simulated_analytics.h"
#include "shared/layers.h"
#include "support/frames.h"
#include "support/rooms_test_scene.h"

namespace wendrimar {
namespace {

using engine::Vector3;

// Waits end on whole frames, so a 0.15 s delay is seen to end at 0.16 s, after eight of these.
// Changing the value shifts the times the light tests expect.
constexpr double kFrame = 0.02;

// Six rooms in a row, only the first switched on, the player waiting outside the hotel.
class RoomManagerTest : public ::testing::Test {
protected:
    // Must stay declared before the hotel, whose initializer builds into it. Members are destroyed
    // in reverse order, so the app also outlives the hotel.
    engine::Application app;
    RoomsTestScene::Hotel hotel = RoomsTestScene::BuildHotel(app, 6, 1, false);

    // One frame passes before a test body starts, with the player still outside, so no room has
    // been entered yet.
    void SetUp() override { Frames(); }

    void Frames(int count = 1) {
        wendrimar::testing::RunFrames(app, count, kFrame);
    }
    void RunFor(double seconds) {
        wendrimar::testing::RunForGameTime(app, seconds, kFrame);
    }
    // Puts the player there; the trigger reports arrive with the next fixed step.
    void StandAt(Vector3 where) {
        // The player jumps rather than walks, so volumes lying between the old and the new place
        // are not crossed. Rotation is left alone, which the yaw test relies on.
        hotel.player->transform().SetPosition(where);
        Frames();
    }
    void Enter(int room) { StandAt(RoomsTestScene::RoomCenter(room)); }
    // Through rooms 1 to `last`, settling in each long enough to save.
    void WalkUpTo(int last) {
        for (int n = 1; n <= last; ++n) {
            Enter(n);
            // 0.6 s clears the half-second wait before a save, with a few frames to spare.
            RunFor(0.6);
        }
    }
    // Rooms are numbered from 1 but stored from 0. A room that streaming has destroyed gives null
    // here, so a test must know that the room still exists before it uses the result.
    RoomManager* Room(int n) const { return hotel.rooms.at(n - 1).Get(); }
    GameplayManager& Run() const { return *hotel.run; }
    std::vector<int> SavedRooms() {
        // A missing progress file and a file without rooms both come back as an empty list.
        std::optional<ProgressSaveData> saved = Run().ReadPlayerProgress();
        return saved ? saved->savedRooms : std::vector<int>{};
    }
    int Sent(const std::string& text) { return sdk::SimulatedAnalytics::Of(app)->Count(text); }
    static std::string Started(int room) {
        return "progression Started \"Rooms\" \"" + std::to_string(room) + "\"";
    }
    static std::string Completed(int room) {
        return "progression Completed \"Rooms\" \"" + std::to_string(room) + "\"";
    }
    // A completed room is reported under two texts: this one has no "Rooms" group, the one above
    // has. They are counted separately, so a test of completion can check both.
    static std::string Complete(int room) {
        return "progression Complete \"" + std::to_string(room) + "\"";
    }
};

TEST_F(RoomManagerTest, EnteringARoomReportsItEverywhere) {
    Enter(1);
    EXPECT_TRUE(Room(1)->IsPlayerInsideRoom());
    // Despite its name this value follows the entry, not the save: it is already 1 a single frame
    // after entering, about half a second before the progress file is written.
    EXPECT_EQ(Run().PlayerLastSavedInRoom(), 1);
    EXPECT_EQ(app.prefs().GetInt("PlayerPrefLastRoom"), 1);
    EXPECT_EQ(Sent(Started(1)), 1);
    EXPECT_EQ(Sent("progression Start \"1\""), 1);
    EXPECT_EQ(app.trace().EventsOfKind("room").size(), 1u);
}

// Three rooms stay around the player: the next is switched on, the one three back destroyed and
// the exit door of the one two back shut.
TEST_F(RoomManagerTest, StreamingAsThePlayerAdvances) {
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        Enter(n);
        RunFor(0.6);
        for (int m = 1; m <= 6; ++m) {
            SCOPED_TRACE(m);
            // With the player in room 5, rooms 1 and 2 are gone, 3 to 6 are on. In room 1 nothing
            // is destroyed, 1 and 2 are on, and 3 to 6 exist but are switched off.
            bool destroyed = m <= n - 3;
            EXPECT_EQ(Room(m) == nullptr, destroyed);
            if (!destroyed) {
                EXPECT_EQ(Room(m)->gameObject().activeSelf(), m <= n + 1);
            }
        }
        // Shutting starts with room 4, which shuts room 2's door. Room n - 2 is the oldest one
        // left, since destruction stops at n - 3, so the pointer is valid here.
        if (n >= 4) {
            RotatingDoor& shut = *Room(n - 2)->RoomExitDoor().As<RotatingDoor>();
            EXPECT_FALSE(shut.gameObject().CompareTag(tags::kInteractable));
            EXPECT_EQ(shut._doorSfxPlayer->volume(), 0.0f);
        }
    }
    // Room 3's entry left every room and door as it was.
    EXPECT_TRUE(Room(5)->RoomExitDoor().As<RotatingDoor>()->gameObject().CompareTag(tags::kInteractable));
}

TEST_F(RoomManagerTest, EnteringRoomThreeDestroysNothingAndShutsNoDoor) {
    WalkUpTo(3);
    // An assertion rather than an expectation, because the lines below dereference room 1 and must
    // not run if it is gone.
    for (int m = 1; m <= 3; ++m) ASSERT_NE(Room(m), nullptr);
    EXPECT_TRUE(Room(1)->RoomExitDoor().As<RotatingDoor>()->gameObject().CompareTag(tags::kInteractable));
    EXPECT_EQ(Room(1)->RoomExitDoor().As<RotatingDoor>()->_doorSfxPlayer->volume(), 1.0f);
}

TEST_F(RoomManagerTest, StreamingRunsOnTheFirstEntryOnly) {
    WalkUpTo(4);
    // Sets the tag explicitly, so the check at the end would notice if walking back and forth
    // between rooms 3 and 4 took it away again.
    Room(3)->RoomExitDoor().As<RotatingDoor>()->MakeObjectInteractable();
    Enter(3);
    Enter(4);
    RunFor(2.0);
    // Room 4's streaming already ran: the door of room 2 stays shut, room 3's door is left alone.
    EXPECT_TRUE(Room(3)->RoomExitDoor().As<RotatingDoor>()->gameObject().CompareTag(tags::kInteractable));
}

TEST_F(RoomManagerTest, TheFirstRoomSavesHalfASecondAfterTheEntry) {
    Enter(1);
    // Together with the frame spent in Enter this makes at most 0.48 s since the entry, just short
    // of the half second. The 0.06 s that follows brings it to about 0.54 s, just past it.
    RunFor(0.46);
    EXPECT_TRUE(SavedRooms().empty());
    RunFor(0.06);
    EXPECT_EQ(SavedRooms(), (std::vector<int>{1}));
    EXPECT_TRUE(Room(1)->ProgressSaved());
}

TEST_F(RoomManagerTest, TheSaveWaitsUntilThePlayerHasFullyLeftThePreviousRoom) {
    WalkUpTo(1);
    // In the doorway: inside both volumes.
    StandAt({0.0f, 0.0f, RoomsTestScene::kRoomLength});
    // Twice the usual wait, so room 2's save has had time to come due. It is held back because the
    // player is still inside room 1's volume.
    RunFor(1.0);
    EXPECT_EQ(SavedRooms(), (std::vector<int>{1}));

    // Into room 2, then straight back before its save.
    Enter(2);
    // Too short for a save after properly entering room 2. The 2.0 s spent back in room 1 then
    // shows that elapsed time alone does not save room 2; the player has to be there.
    RunFor(0.2);
    Enter(1);
    RunFor(2.0);
    EXPECT_EQ(SavedRooms(), (std::vector<int>{1}));
    EXPECT_FALSE(Room(2)->ProgressSaved());

    // Back in room 2: the retries that kept running find the player settled.
    Enter(2);
    RunFor(0.55);
    EXPECT_EQ(SavedRooms(), (std::vector<int>{1, 2}));
}

TEST_F(RoomManagerTest, ARoomSavesOncePerSceneLoad) {
    WalkUpTo(2);
    Enter(1);
    RunFor(0.6);
    Enter(2);
    RunFor(0.6);
    // Room 1 and room 2 were saved once each; stepping back made no new save of room 1.
    EXPECT_EQ(SavedRooms(), (std::vector<int>{1, 2}));
    // Room 2 was entered twice in this test, yet its start is reported for the first entry alone.
    EXPECT_EQ(Sent(Started(2)), 1);
}

TEST_F(RoomManagerTest, ARoomThatDoesNotSaveStillReportsItself) {
    // The flag has to change before the player reaches room 2. It holds back the progress file
    // only: the last room, the preference and the analytics report below still move on to 2.
    Room(2)->_savePlayerProgress = false;
    WalkUpTo(2);
    RunFor(2.0);
    EXPECT_EQ(SavedRooms(), (std::vector<int>{1}));
    EXPECT_EQ(Run().PlayerLastSavedInRoom(), 2);
    EXPECT_EQ(app.prefs().GetInt("PlayerPrefLastRoom"), 2);
    EXPECT_EQ(Sent(Started(2)), 1);
}

TEST_F(RoomManagerTest, TheSaveCarriesThePositionYawAndTheNewFileFlag) {
    WalkUpTo(2);
    // Rooms 1 and 2 are already in the file at this point, so a result of just room 3 proves that
    // the file was started afresh instead of extended.
    Room(3)->_reInitializePlayerProgress = true;
    // Turned before the entry, since Enter changes the position only and the save takes the yaw
    // the player has by then.
    hotel.player->transform().SetEulerAngles({0.0f, 123.0f, 0.0f});
    Enter(3);
    RunFor(0.6);
    std::optional<ProgressSaveData> saved = Run().ReadPlayerProgress();
    ASSERT_TRUE(saved);
    // A new file holds this room alone.
    EXPECT_EQ(saved->savedRooms, (std::vector<int>{3}));
    EXPECT_NEAR(saved->lastRotationY, 123.0f, 1e-3f);
    EXPECT_NEAR(saved->savedPositions.at(0).ToVector3().z, RoomsTestScene::RoomCenter(3).z, 1e-3f);
}

TEST_F(RoomManagerTest, ARoomIsReportedCompletedOnlyWhenThePlayerGoesOn) {
    WalkUpTo(2);
    // Going from room 1 into room 2 completed room 1, and both report texts went out once.
    EXPECT_EQ(Sent(Completed(1)), 1);
    EXPECT_EQ(Sent(Complete(1)), 1);

    // Back into room 1: room 2 is left backwards.
    Enter(1);
    RunFor(1.0);
    EXPECT_EQ(Sent(Completed(2)), 0);

    Enter(2);
    RunFor(0.6);
    Enter(3);
    RunFor(0.6);
    // The same room that stayed unreported when left towards room 1 is reported now that it is
    // left towards room 3.
    EXPECT_EQ(Sent(Completed(2)), 1);
    // And only once, however often the player crosses.
    Enter(2);
    RunFor(0.6);
    Enter(3);
    RunFor(0.6);
    EXPECT_EQ(Sent(Completed(2)), 1);
    EXPECT_EQ(Sent(Completed(1)), 1);
    EXPECT_EQ(Sent(Started(2)), 1);
}

TEST_F(RoomManagerTest, TheLastRoomReportsNoCompletion) {
    RoomsTestScene::Hotel small = RoomsTestScene::BuildHotel(app, 1, 1, false);
    // The second hotel has its own rooms; only its room 1 matters here.
    RoomManager& only = *small.rooms.at(0);
    EXPECT_FALSE(only.IsInvoking("ReportRoomCompleted"));
    // Calls the handler directly with the first hotel's player, so nobody has to be moved. A
    // one-room hotel has no next room, and the exit must therefore leave no delayed report
    // waiting.
    only.OnTriggerExit(*hotel.player->GetComponent<engine::Collider>());
    EXPECT_FALSE(only.IsInvoking("ReportRoomCompleted"));
}

// -----------------------------------------------------------------------------------------------
// Lights

class RoomManagerLightsTest : public RoomManagerTest {
protected:
    // The on/off changes of room 1's lights, as "on"/"off" with the game time since `since`.
    std::vector<std::pair<std::string, int>> LightChanges(double since) const {
        std::vector<std::pair<std::string, int>> out;
        for (const auto& e : app.trace().EventsOfKind("light")) {
            // One lamp stands for the whole room; counting the others would repeat each change
            // once per lamp.
            if (e.fields.at("object") != "Room 1/Lamp 1") continue;
            // Adding 0.5 before the cast rounds to the nearest hundredth: 0.16 s becomes 16 even
            // if the difference comes out slightly below it. Entries older than `since` are not
            // filtered out and would give wrong or negative numbers.
            out.push_back({e.fields.at("state"), static_cast<int>((e.time - since) * 100 + 0.5)});
        }
        return out;
    }
    std::vector<int> FlickerSounds(double since) const {
        // Uses the same unit and rounding as the light changes, so both lists can be compared
        // directly.
        std::vector<int> out;
        for (const auto& e : app.trace().EventsOfKind("sound"))
            if (e.fields.at("clip") == "Light Flicker")
                out.push_back(static_cast<int>((e.time - since) * 100 + 0.5));
        return out;
    }
    bool AllLightsOn() const {
        // A room without lights counts as all on and also as all off, so these two checks mean
        // something only while the list is filled.
        for (const auto& light : Room(1)->_allRoomRealtimeLights)
            if (!light->enabled()) return false;
        return true;
    }
    bool AllLightsOff() const {
        for (const auto& light : Room(1)->_allRoomRealtimeLights)
            if (light->enabled()) return false;
        return true;
    }
};

TEST_F(RoomManagerLightsTest, TheFlickerGoesOffAndOnTwiceWithABuzzEachTime) {
    const double start = app.time().time;
    Room(1)->FlickerCorridorLightsTwice();
    RunFor(1.0);
    // Hundredths of a second after the call.
    using Change = std::pair<std::string, int>;
    // The first "off" happens inside the call, before any frame runs. Each later change follows a
    // 0.15 s wait that ends on the eighth frame, hence steps of 16.
    EXPECT_EQ(LightChanges(start),
              (std::vector<Change>{{"off", 0}, {"on", 16}, {"off", 32}, {"on", 48}}));
    // Each buzz comes one frame after the lights return: 16 + 2 and 48 + 2.
    EXPECT_EQ(FlickerSounds(start), (std::vector<int>{18, 50}));
    EXPECT_TRUE(AllLightsOn());
}

TEST_F(RoomManagerLightsTest, StoppingEndsOnlyTheLatestFlicker) {
    Room(1)->FlickerCorridorLightsTwice();
    // The second flicker starts 0.06 s after the first, and the stop comes at 0.12 s, before
    // either has switched the lights back on.
    Frames(3);
    Room(1)->FlickerCorridorLightsTwice();
    Frames(3);
    Room(1)->StopFlickeringAndTurnOffRoomLights();
    EXPECT_TRUE(AllLightsOff());
    EXPECT_FALSE(Room(1)->_lightFlickerSfxPlayer->isPlaying());
    // The first flicker carries on and switches the lights back on (0.15 s after its start).
    RunFor(0.08);
    // It is now 0.20 s: the first flicker restored the lights at 0.16 s, while the stopped one
    // would not have done so before 0.22 s.
    EXPECT_TRUE(AllLightsOn());

    // Nothing holds its handle any more: a second stop cannot end it, and it leaves them on.
    Room(1)->StopFlickeringAndTurnOffRoomLights();
    EXPECT_TRUE(AllLightsOff());
    RunFor(1.0);
    EXPECT_TRUE(AllLightsOn());
}

TEST_F(RoomManagerLightsTest, StoppingWithoutAFlickerJustTurnsTheLightsOff) {
    Room(1)->StopFlickeringAndTurnOffRoomLights();
    EXPECT_TRUE(AllLightsOff());
    // Longer than a whole flicker of about half a second, so one still running would have switched
    // the lights on again by now.
    RunFor(1.0);
    EXPECT_TRUE(AllLightsOff());
}

TEST_F(RoomManagerLightsTest, OnlySwitchingALightIsTracedNotItsRoom) {
    // Drops whatever building the scene traced, so the lists below hold this test's changes alone.
    app.trace().Clear();
    engine::Light& lamp = *Room(1)->_allRoomRealtimeLights.at(0);
    Room(1)->gameObject().SetActive(false);
    Room(1)->gameObject().SetActive(true);
    EXPECT_TRUE(app.trace().EventsOfKind("light").empty());

    // Repeats the room toggle with the lamp disabled. The trace follows the light's own enabled
    // flag, so just the two direct switches appear.
    lamp.SetEnabled(false);
    Room(1)->gameObject().SetActive(false);
    Room(1)->gameObject().SetActive(true);
    lamp.SetEnabled(true);
    std::vector<std::string> texts;
    for (const auto& e : app.trace().EventsOfKind("light")) texts.push_back(e.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"off Room 1/Lamp 1", "on Room 1/Lamp 1"}));
}

// -----------------------------------------------------------------------------------------------
// Milestone trigger

class ProgressMilestoneTriggerTest : public RoomManagerTest {
protected:
    ProgressMilestoneTrigger& AddTrigger(bool onlyOnce, bool withCallback) {
        app.BeginBuild();
        engine::GameObject& go = app.CreateGameObject("Milestone");
        // The box reaches one unit to either side of x = 20, so the player is inside at 20 and
        // well outside at 30.
        go.transform().SetPosition({20.0f, 0.0f, 0.0f});
        auto& box = go.AddComponent<engine::BoxCollider>();
        box.SetIsTrigger(true);
        box.SetSize({2.0f, 2.0f, 2.0f});
        auto& trigger = go.AddComponent<ProgressMilestoneTrigger>();
        trigger._triggerOnlyOnce = onlyOnce;
        if (withCallback) trigger.CallBackFunction().AddListener(trigger, [this] { ++fired; });
        app.EndBuild();
        Frames();
        return trigger;
    }
    void WalkThrough() {
        // Going in and out again makes every call a fresh entry. A player left standing inside
        // would give the next call nothing to report.
        StandAt({20.0f, 0.0f, 0.0f});
        Frames(2);
        StandAt({30.0f, 0.0f, 0.0f});
        Frames(2);
    }
    // Counts across triggers and is not reset by AddTrigger, so a test that builds several must
    // zero it itself.
    int fired = 0;
};

TEST_F(ProgressMilestoneTriggerTest, FiresOnceOrOnEveryEntry) {
    struct Case {
        bool onlyOnce;
        int fired;
    };
    for (Case c : {Case{true, 1}, Case{false, 3}}) {
        SCOPED_TRACE(c.onlyOnce);
        fired = 0;
        ProgressMilestoneTrigger& trigger = AddTrigger(c.onlyOnce, true);
        for (int i = 0; i < 3; ++i) WalkThrough();
        EXPECT_EQ(fired, c.fired);
        // A one-shot trigger disarms itself by switching off its collider; a repeatable one keeps
        // it on.
        EXPECT_EQ(trigger.gameObject().GetComponent<engine::Collider>()->enabled(), !c.onlyOnce);
        // The old trigger gets a frame to disappear before the next case puts another one in the
        // same spot.
        app.Destroy(trigger.gameObject());
        Frames();
    }
}

TEST_F(ProgressMilestoneTriggerTest, WithoutAnEventNothingHappensAndItStaysArmed) {
    ProgressMilestoneTrigger& trigger = AddTrigger(true, false);
    WalkThrough();
    EXPECT_FALSE(trigger.Fired());
    EXPECT_TRUE(trigger.gameObject().GetComponent<engine::Collider>()->enabled());
    // The earlier pass must not have used up the single shot: of the two passes that follow, the
    // first fires and the second finds it spent.
    trigger.CallBackFunction().AddListener(trigger, [this] { ++fired; });
    WalkThrough();
    WalkThrough();
    EXPECT_EQ(fired, 1);
}

TEST_F(ProgressMilestoneTriggerTest, OnlyThePlayerFiresIt) {
    AddTrigger(false, true);
    // The trigger is repeatable and has a listener, so a count of 0 can come only from the changed
    // tag.
    hotel.player->SetTag("Untagged");
    WalkThrough();
    EXPECT_EQ(fired, 0);
}

}  // namespace
}  // namespace wendrimar
