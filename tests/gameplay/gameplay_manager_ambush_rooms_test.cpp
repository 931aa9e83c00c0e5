/*
 * Plays the lessons of rooms 9 and 16 through the run manager and checks their timing on the game
 * clock. A small world is built for one room, its references are handed to the manager, and one
 * frame runs before the starting time is taken. Each test then triggers a lesson step, runs frames
 * up to chosen offsets from that start, and reads the player's blocks, the door locks and the
 * recorded sound, hide and show events. The rush and flicker delays vary within a range, so those
 * checks use lower and upper bounds.
 */
#include <gtest/gtest.h>

#include "engine/files/preferences.h"
#include "engine/objects/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/widgets/button.h"
#include "setpieces/ambush_tutorial_rooms.h"
#include "interaction/rotating_door.h"
#include "monsters/ambush_monster_controller.h"
#include "monsters/monster_test_world.h"

namespace wendrimar {
namespace {

using testing::MonsterWorld;

// Builds a door that turns its own transform. It gets no collider, since these tests read nothing
// but its lock.
RotatingDoor& LessonDoor(engine::Application& app, engine::Transform* parent, const std::string& name) {
    engine::GameObject& go = app.CreateGameObject(name, parent);
    auto& door = go.AddComponent<RotatingDoor>();
    door._transformToRotate = engine::Ref<engine::Transform>(go.transform());
    return door;
}

// One lesson room around the player at the origin: its room manager, its monster rushing across
// the player's spot, the door behind and the door ahead (locked, as the scene authors it).
struct LessonWorld {
    MonsterWorld world;
    RoomManager* room = nullptr;
    AmbushMonsterController* monster = nullptr;
    RotatingDoor* behind = nullptr;
    RotatingDoor* ahead = nullptr;
    engine::GameObject* instructions = nullptr;
    double t0 = 0.0;

    // Rooms 9 and 16 are the two numbers that get references; any other number leaves the manager
    // without a lesson to run. The references are set after loading and before the first frame.
    explicit LessonWorld(int number) {
        world.Load([&](MonsterWorld& w, engine::Transform* root) {
            room = &testing::LoneRoom(w.app, root, number);
            AmbushMonsterSetup setup;
            // The origin, where the player stands, is the midpoint of this path, so the checks
            // that the monster did not kill depend on the protection.
            setup.waypoints = {{-4.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}};
            setup.speed = 4.0f;
            monster = &BuildAmbushMonster(w.app, root, setup);
            behind = &LessonDoor(w.app, root, "DoorBehind");
            ahead = &LessonDoor(w.app, root, "DoorAhead");
            // In room 16 the door ahead starts unlocked, so the lock seen after step one must come
            // from that step.
            ahead->_doorIsLocked = number != 16;
            instructions = &w.app.CreateGameObject("Instructions", root);
            instructions->SetActive(false);
        });
        GameplayManager& m = *world.manager;
        using engine::Ref;
        if (number == 9)
            m.SetRoom9Refs(world.wand->_firstTimeTutoCanvasObj, Ref<engine::GameObject>(monster->gameObject()),
                           Ref<RoomManager>(room), Ref<AmbushMonsterController>(monster),
                           Ref<MagicWandPowerManager>(world.wand), Ref<RotatingDoor>(behind),
                           Ref<RotatingDoor>(ahead));
        if (number == 16)
            m.SetRoom16Refs(Ref<engine::GameObject>(monster->gameObject()), Ref<RoomManager>(room),
                            Ref<AmbushMonsterController>(monster), Ref<RotatingDoor>(behind),
                            Ref<RotatingDoor>(ahead), Ref<engine::GameObject>(instructions));
        world.Frames(1);
        t0 = world.app.time().time;
    }
    // Takes an offset from t0, not a duration; an offset already passed runs no frame. The 1e-6
    // keeps rounding in the summed time from adding one frame too many.
    void RunTo(double seconds) {
        while (world.app.time().time - t0 < seconds - 1e-6) world.app.RunFrame(testing::kMonsterFrame);
    }
    double Since(double time) const { return time - t0; }
    double RushAt() { return Since(world.FirstTraceTime("sound", "Ambush Rush")); }
    bool Protected() { return world.manager->PlayerIsProtectedByMagicWand(); }
    int Hides() { return world.TraceCount("hide", "SprintBtn"); }
};

TEST(RoomNineLessonTest, UsingTheWandAtThreeSecondsStartsTheAmbushAtOnce) {
    LessonWorld l(9);
    l.world.manager->TriggerRoomNineTutoStepOne();
    EXPECT_TRUE(l.world.player->PlayerMovesBlocked());
    // The fallback is 0, so reading 1 means the step really stored a charge.
    EXPECT_EQ(l.world.app.prefs().GetInt("LastMagicWandBuffCount", 0), 1);
    EXPECT_TRUE(l.world.wand->gameObject().activeSelf());
    EXPECT_TRUE(l.world.wand->_firstTimeTutoCanvasObj->activeSelf());
    EXPECT_EQ(l.world.wand->_callToActionTextSpot->text(), "USE");

    l.RunTo(3.0);
    ASSERT_TRUE(l.world.wand->_realCTAButton->Click());
    EXPECT_TRUE(l.world.manager->ambushRooms.As<AmbushTutorialRooms>()->RoomNineStepTwoDone());
    EXPECT_TRUE(l.Protected());
    EXPECT_EQ(l.Hides(), 1);
    EXPECT_FALSE(l.world.wand->_firstTimeTutoCanvasObj->activeSelf());

    // Goes just past 7.5 s, when the lesson would start the protection by itself, to show that the
    // tap has already used up that step.
    l.RunTo(7.6);
    // With the tap at 3 s the rush must fall between 3.72 s and 5.53 s; the 0.03 allows for frame
    // steps.
    EXPECT_GE(l.RushAt(), 3.0 + 0.75 - 0.03);
    EXPECT_LE(l.RushAt(), 3.0 + 2.5 + 0.03);
    EXPECT_EQ(l.Hides(), 1);  // the 7.5-s call found the step done
    EXPECT_EQ(l.world.TraceCount("sound", "Ambush Rush"), 1);
    EXPECT_FALSE(l.monster->PlayerKilled());

    // Freed 5 s after the attack, the way on open.
    const double attack = l.RushAt();
    // The earliest accepted rush gives 3.72 + 4.9 = 8.62 s, later than the 7.6 s already run, so
    // this check cannot overshoot its moment.
    l.RunTo(attack + 4.9);
    EXPECT_TRUE(l.world.player->PlayerMovesBlocked());
    EXPECT_TRUE(l.ahead->DoorIsLocked());
    l.RunTo(attack + 5.1);
    EXPECT_FALSE(l.world.player->PlayerMovesBlocked());
    EXPECT_FALSE(l.ahead->DoorIsLocked());
}

TEST(RoomNineLessonTest, WithoutTheWandTheProtectionStartsByItselfAtSevenAndAHalfSeconds) {
    LessonWorld l(9);
    l.world.manager->TriggerRoomNineTutoStepOne();
    l.RunTo(7.45);
    EXPECT_FALSE(l.Protected());
    EXPECT_FALSE(l.world.manager->ambushRooms.As<AmbushTutorialRooms>()->RoomNineStepTwoDone());
    l.RunTo(7.55);
    EXPECT_TRUE(l.Protected());
    // The automatic start spends the single charge given in step one, just as a tap would.
    EXPECT_EQ(l.world.wand->_counterSpotText->text(), "x0");
    l.RunTo(10.5);
    EXPECT_EQ(l.world.TraceCount("sound", "Ambush Rush"), 1);
    EXPECT_FALSE(l.monster->PlayerKilled());
}

TEST(AmbushLessonTest, TheTouchButtonsComeBackFiveSecondsAfterTheAttack) {
    LessonWorld l(9);
    l.world.manager->TriggerRoomNineTutoStepOne();
    // Calling step two directly puts the hiding near 0 s, without waiting for a tap or for 7.5 s.
    l.world.manager->TriggerRoomNineTutoStepTwo();
    const double hidden = l.Since(l.world.FirstTraceTime("hide", "SprintBtn"));
    ASSERT_TRUE(l.world.RunUntil([&] { return l.world.TraceCount("show", "SprintBtn") > 0; }, 12.0));
    const double shown = l.Since(l.world.FirstTraceTime("show", "SprintBtn"));
    EXPECT_NEAR(shown - l.RushAt(), 5.0, 0.03);
    // At least 0.75 s from hiding to rush, plus the 5 s after it, gives 5.75 s.
    EXPECT_GT(shown - hidden, 5.75 - 0.03);
}

TEST(RoomSixteenLessonTest, TheWayOnOpensAsTheMonsterAttacksOnceTheWarningReachesFiveSeconds) {
    LessonWorld l(16);
    l.world.manager->TriggerRoomSixteenTutoStepOne();
    EXPECT_TRUE(l.ahead->DoorIsLocked());
    EXPECT_TRUE(l.instructions->activeSelf());
    EXPECT_TRUE(l.monster->gameObject().activeSelf());
    bool lockedWhenRushing = false;
    // The lock is sampled after the check for the rush sound, so the variable keeps the state from
    // the last look before the rush. It starts false, so a rush heard at the first look would fail
    // the test.
    ASSERT_TRUE(l.world.RunUntil([&] {
        if (l.world.TraceCount("sound", "Ambush Rush") > 0) return true;
        lockedWhenRushing = l.ahead->DoorIsLocked();
        return false;
    }, 8.0));
    EXPECT_TRUE(lockedWhenRushing);  // locked up to the frame the rush began
    EXPECT_FALSE(l.ahead->DoorIsLocked());
    EXPECT_GE(l.RushAt(), 5.0);
    EXPECT_LE(l.RushAt(), 5.0 + 2.25 + 0.03);
    // Two sounds count as one flicker and an odd one is dropped: 7 sounds give 3.
    const int flickers = l.world.TraceCount("sound", "Light Flicker") / 2;
    EXPECT_GE(flickers, 3);
    EXPECT_LE(flickers, 6);
}

}  // namespace
}  // namespace wendrimar
