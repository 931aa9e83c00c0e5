/*
 * Checks how a numbered room door sets up its plate and decides whether walking up to it opens it.
 * DoorWorld builds the frame, a real RotatingDoor, the plate, the trigger zone and a walker, then
 * runs one frame. The tests move the walker in and out of the zone with WalkTo, run enough frames
 * for a full swing, and read the result from the rotating door and from autoOpenTriggered. The
 * last test builds a smaller scene of its own.
 */
#include "interaction/room_door.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/objects/application.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/widgets/text.h"
#include "interaction/rotating_door.h"
#include "shared/layers.h"
#include "support/frames.h"
#include "support/rooms_test_scene.h"

namespace wendrimar {
namespace {

using engine::Vector3;

// Seconds per frame. The 70 frames used below make 1.4 s, which is longer than the door's 1.25 s
// swing, so a door that was going to open has done so by then.
constexpr double kFrame = 0.02;

// A numbered frame at the origin with its hinged door, its plate and a walk-in zone just in front
// (around z = -0.6), and a body that can walk into it.
struct DoorWorld {
    // Owns the scene the pointers below refer to, so they are valid only as long as this world
    // lives.
    engine::Application app;
    RoomDoor* roomDoor = nullptr;
    RotatingDoor* door = nullptr;
    engine::Text* plate = nullptr;
    engine::BoxCollider* walkIn = nullptr;
    engine::GameObject* walker = nullptr;

    DoorWorld(int number, bool autoOpen, bool nextRoomDoor = true, bool exitDoor = false,
              const char* walkerTag = tags::kPlayer) {
        // Everything between BeginBuild and EndBuild is wired before the first frame runs, so
        // RoomDoor finds its flags, number and references already set when it starts.
        app.BeginBuild();
        engine::GameObject& frame = app.CreateGameObject("RoomDoor " + std::to_string(number));
        door = &RoomsTestScene::BuildRotatingDoor(app, "Door", &frame.transform(), {-0.5f, 0, 0});
        engine::GameObject& plateObject = app.CreateGameObject("Plate", &frame.transform());
        plate = &plateObject.AddComponent<engine::Text>();
        // A starting text that RoomDoor may or may not replace. Finding EXIT afterwards means the
        // plate was left alone.
        plate->SetText("EXIT");
        walkIn = &frame.AddComponent<engine::BoxCollider>();
        walkIn->SetIsTrigger(true);
        walkIn->SetSize({1.0f, 2.0f, 1.0f});
        // With a depth of 1, the zone reaches from z = -1.1 to z = -0.1 in the frame's space.
        walkIn->SetCenter({0.0f, 1.0f, -0.6f});
        roomDoor = &frame.AddComponent<RoomDoor>();
        roomDoor->_autoOpenDoor = autoOpen;
        roomDoor->_doorController = *door;
        roomDoor->_doorNumberTxtSpot = *plate;
        roomDoor->_isTheNextRoomDoor = nextRoomDoor;
        roomDoor->_isExitDoor = exitDoor;
        roomDoor->_doorNumber = number;
        roomDoor->_triggerDoorCollider = *walkIn;

        walker = &app.CreateGameObject("Walker");
        walker->SetTag(walkerTag);
        walker->transform().SetPosition(Away());
        auto& body = walker->AddComponent<engine::Rigidbody>();
        // Kinematic and without gravity, the body stays exactly where WalkTo puts it, and it still
        // gives the trigger a rigidbody to detect.
        body.SetIsKinematic(true);
        body.SetUseGravity(false);
        walker->AddComponent<engine::BoxCollider>().SetSize({0.6f, 1.8f, 0.6f});
        app.EndBuild();
        Frames();
    }

    // The walker is 0.6 deep, so here it ends at z = -4.7, well clear of the zone.
    static Vector3 Away() { return {0.0f, 0.9f, -5.0f}; }
    static Vector3 InFront() { return {0.0f, 0.9f, -0.6f}; }
    void Frames(int count = 1) {
        wendrimar::testing::RunFrames(app, count, kFrame);
    }
    // Sets the position directly, then runs three frames so that physics can notice the walker
    // entering or leaving.
    void WalkTo(Vector3 where) {
        walker->transform().SetPosition(where);
        Frames(3);
    }
};

TEST(RoomDoorTest, ThePlateShowsTheRoomNumberOnlyOnNumberedDoors) {
    struct Case {
        const char* name;
        bool nextRoomDoor;
        bool exitDoor;
        std::string text;
        bool plateShown;
    };
    // Of the three, the numbered door alone has its text replaced. The exit door keeps the text it
    // was built with, and the back door hides its plate.
    const Case cases[] = {
        {"numbered", true, false, "Room 12", true},
        {"exit", true, true, "EXIT", true},
        {"back door", false, false, "EXIT", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DoorWorld world(12, false, c.nextRoomDoor, c.exitDoor);
        EXPECT_EQ(world.plate->text(), c.text);
        EXPECT_EQ(world.plate->gameObject().activeSelf(), c.plateShown);
    }
    EXPECT_EQ(RoomDoor::PlateText(7), "Room 7");
}

TEST(RoomDoorTest, AHandOperatedDoorIgnoresTheWalkIn) {
    DoorWorld world(3, false);
    // The zone's collider is switched off entirely, and the leaf carries the tag for use by hand
    // instead.
    EXPECT_FALSE(world.walkIn->enabled());
    EXPECT_TRUE(world.door->gameObject().CompareTag(tags::kInteractable));
    world.WalkTo(DoorWorld::InFront());
    world.Frames(80);
    EXPECT_FALSE(world.door->DoorIsOpen());
}

TEST(RoomDoorTest, AnAutomaticDoorOpensOnceWhenThePlayerWalksIn) {
    DoorWorld world(3, true);
    EXPECT_TRUE(world.walkIn->enabled());
    // Nobody pushes it open by hand.
    EXPECT_FALSE(world.door->gameObject().CompareTag(tags::kInteractable));

    world.WalkTo(DoorWorld::InFront());
    world.Frames(70);
    EXPECT_TRUE(world.door->DoorIsOpen());
    EXPECT_TRUE(world.roomDoor->autoOpenTriggered);

    // Closed again and walked into again: it stays shut for the rest of the scene.
    world.WalkTo(DoorWorld::Away());
    // Closes the door through a direct use call. The 70 frames after it let the swing end, so the
    // second walk-in meets a door at rest.
    world.door->InteractWithObject();
    world.Frames(70);
    ASSERT_FALSE(world.door->DoorIsOpen());
    world.WalkTo(DoorWorld::InFront());
    world.Frames(70);
    EXPECT_FALSE(world.door->DoorIsOpen());
}

TEST(RoomDoorTest, ALockedAutomaticDoorWaitsForItsUnlock) {
    DoorWorld world(3, true);
    world.door->SetDoorIsLocked(true);
    world.WalkTo(DoorWorld::InFront());
    world.Frames(70);
    EXPECT_FALSE(world.door->DoorIsOpen());
    // A refused opening must not set the flag, because a set flag would keep the door shut after
    // the unlock.
    EXPECT_FALSE(world.roomDoor->autoOpenTriggered) << "the walk-in is not used up";

    world.door->UnlockTheDoor();
    // The player steps out and in again to give the trigger a new entry once the door is unlocked.
    world.WalkTo(DoorWorld::Away());
    world.WalkTo(DoorWorld::InFront());
    world.Frames(70);
    EXPECT_TRUE(world.door->DoorIsOpen());
}

TEST(RoomDoorTest, OnlyThePlayerOpensAnAutomaticDoor) {
    // Same automatic door as above; the walker's tag is the one difference.
    DoorWorld world(3, true, true, false, "Untagged");
    world.WalkTo(DoorWorld::InFront());
    world.Frames(70);
    EXPECT_FALSE(world.door->DoorIsOpen());
    EXPECT_FALSE(world.roomDoor->autoOpenTriggered);
}

TEST(RoomDoorTest, TheDoorNumberCanBeSetBeforeTheDoorStarts) {
    engine::Application app;
    app.BeginBuild();
    engine::GameObject& frame = app.CreateGameObject("RoomDoor");
    auto& plate = app.CreateGameObject("Plate", &frame.transform()).AddComponent<engine::Text>();
    // Only the plate is assigned here, so the door also has to start without a door controller or
    // a walk-in collider from the test.
    auto& roomDoor = frame.AddComponent<RoomDoor>();
    roomDoor._doorNumberTxtSpot = plate;
    roomDoor.SetDoorNumber(42);
    app.EndBuild();
    // The number was set before any frame ran; this first frame is where it has to show up on the
    // plate.
    app.RunFrame(kFrame);
    EXPECT_EQ(roomDoor.DoorNumber(), 42);
    EXPECT_EQ(plate.text(), "Room 42");
}

}  // namespace
}  // namespace wendrimar
