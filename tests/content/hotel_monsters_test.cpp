// The monsters as the hotel places them: what waits hidden, what sits where its controller hears
// it, and what the rooms hand the run manager as their sequences start.
#include "content/hotel_monsters.h"

#include <gtest/gtest.h>

#include "content/scene_catalog.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/scene_manager.h"
#include "engine/objects/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/music_and_horror_effects.h"
#include "gameplay/player_move_controller.h"
#include "gameplay/room_manager.h"
#include "interaction/room_door.h"
#include "interaction/rotating_door.h"
#include "monsters/ambush_monster_controller.h"
#include "monsters/eyes_monster_ai_controller.h"
#include "monsters/hunting_ghost_controller.h"
#include "ui/r16_refs_setter.h"
#include "ui/r37_refs_setter.h"
#include "ui/r7_refs_setter.h"
#include "ui/r87_refs_setter.h"
#include "ui/r9_refs_setter.h"

namespace wendrimar {
namespace {

// Loads the real gameplay scene for one test. Each test builds its own Hotel, so a change made to
// a room or monster in one test cannot reach the next.
struct Hotel {
    engine::Application app;
    GameplayManager* manager = nullptr;

    Hotel() {
        SceneCatalog::RegisterAll(app);
        app.scenes().LoadScene(kGameplaySceneName);
        // The manager is looked up only after two frames, so the tests see the hotel after its
        // start-up code has run, not the bare authored scene.
        for (int i = 0; i < 2; ++i) app.RunFrame(1.0 / 60.0);
        manager = GameplayManager::Instance(app);
    }
    // Rooms are numbered from 1 but listed from 0, so Room(37) reads entry 36. Zero is not a valid
    // number here.
    RoomManager& Room(int number) {
        return *manager->_allRoomsManagers[static_cast<std::size_t>(number - 1)].Get();
    }
    // The objects a room hands the run manager when its sequence starts.
    template <class Setter>
    Setter& Refs(int number) {
        // The setter has to sit on the room object itself, not on a child, because the lookup
        // covers that object alone and its result is dereferenced at once.
        return *Room(number).gameObject().template GetComponent<Setter>();
    }
};

TEST(HotelMonstersTest, TheEyesMonstersWaitHiddenOutsideTheRoomsReadyToRun) {
    Hotel hotel;
    ASSERT_NE(hotel.manager, nullptr);
    // The player's own sprint speed is the yardstick, so retuning the player also retests both
    // monsters.
    const float sprint = hotel.manager->_playerMoveController->PlayerSprintSpeed();
    for (bool first : {true, false}) {
        SCOPED_TRACE(first ? "first chase" : "second chase");
        // The two setters keep their monster in differently named fields, so the choice is made
        // here and the rest of the loop treats both chases alike.
        EyesMonsterAIController* monster =
            (first ? hotel.Refs<R37RefsSetter>(37)._eyesMonsterAiController
                   : hotel.Refs<R87RefsSetter>(87)._eyesMonsterAiTwoController)
                .Get();
        ASSERT_NE(monster, nullptr);
        EXPECT_FALSE(monster->gameObject().activeSelf());
        // Streaming removes rooms behind the player while the chase runs.
        EXPECT_EQ(monster->gameObject().GetComponentInParent<RoomManager>(true), nullptr);
        engine::NavMeshAgent& agent = *monster->_navAgentController;
        EXPECT_FALSE(agent.enabled());
        // Strictly slower than a sprint, or a player running flat out could never gain ground.
        EXPECT_LT(agent.speed(), sprint);
        engine::Collider& body = *monster->_monsterCollider;
        // The body is solid rather than a trigger, and stays switched off while the monster waits.
        EXPECT_FALSE(body.enabled());
        EXPECT_FALSE(body.isTrigger());
        engine::Rigidbody* rb = monster->gameObject().GetComponent<engine::Rigidbody>();
        ASSERT_NE(rb, nullptr);
        EXPECT_TRUE(rb->isKinematic());
        EXPECT_LT(monster->transform().position().y, -2.0f);  // under the floor
    }
    EXPECT_FALSE(hotel.Refs<R37RefsSetter>(37)._r43ColliderObj->activeSelf());
    EXPECT_FALSE(hotel.Refs<R87RefsSetter>(87)._r93ColliderObj->activeSelf());
    EXPECT_FALSE(hotel.Refs<R37RefsSetter>(37)._tempRtLightObj->activeSelf());
    EXPECT_FALSE(hotel.Refs<R87RefsSetter>(87)._tempR87RtLightObj->activeSelf());
    // The exit doors of rooms 37 to 42 open by themselves through a trigger volume. Room 43,
    // checked after the loop, ends the run with a door that does not.
    for (int room = 37; room <= 42; ++room) {
        SCOPED_TRACE(room);
        RoomDoor* door = hotel.Room(room).RoomExitDoor().As<RotatingDoor>()->gameObject().GetComponent<RoomDoor>();
        ASSERT_NE(door, nullptr);
        EXPECT_TRUE(door->_autoOpenDoor);
        ASSERT_TRUE(door->_triggerDoorCollider);
        EXPECT_TRUE(door->_triggerDoorCollider->isTrigger());
    }
    EXPECT_FALSE(hotel.Room(43).RoomExitDoor().As<RotatingDoor>()->gameObject().GetComponent<RoomDoor>()->_autoOpenDoor);
}

TEST(HotelMonstersTest, AmbushMonstersKillThroughTheirModelAndTheLessonsLockTheWayOn) {
    Hotel hotel;
    // Raw pointers let three differently named fields share one loop.
    for (AmbushMonsterController* monster :
         {hotel.Refs<R7RefsSetter>(7)._roomSevenAmbushMonster.Get(),
          hotel.Refs<R9RefsSetter>(9)._roomNineAmbushMonster.Get(),
          hotel.Refs<R16RefsSetter>(16)._roomSixteenAmbushMonster.Get()}) {
        ASSERT_NE(monster, nullptr);
        // The trace names the monster's parent, so each monster must hang under another object.
        SCOPED_TRACE(monster->transform().parent()->gameObject().name());
        engine::Rigidbody* rb = monster->gameObject().GetComponent<engine::Rigidbody>();
        ASSERT_NE(rb, nullptr);
        EXPECT_TRUE(rb->isKinematic());
        // The root carries no collider of any type; the one that kills belongs to the model below
        // it.
        EXPECT_EQ(monster->gameObject().GetComponent<engine::Collider>(), nullptr);
        engine::Transform& model = monster->_ambushModelTR.Get()->transform();
        EXPECT_EQ(model.parent(), &monster->transform());
        // The model must also be the first child, so anything added under the monster has to come
        // after it.
        EXPECT_EQ(monster->transform().GetChild(0), &model);
        auto* kill = model.gameObject().GetComponent<engine::BoxCollider>();
        ASSERT_NE(kill, nullptr);
        EXPECT_TRUE(kill->isTrigger());
        EXPECT_FALSE(monster->_horroSfxPlayer->loop());
        // Both lists must have the same length: adding a sprite to one without a texture in the
        // other fails here.
        EXPECT_EQ(monster->_texturesVariations.size(), hotel.manager->music->_ambushSprites.size());
        EXPECT_GE(monster->_ambushWaypoints.size(), 2u);
    }
    EXPECT_FALSE(hotel.Refs<R7RefsSetter>(7)._roomSevenAmbushMonsterObj->activeSelf());
    EXPECT_TRUE(hotel.Room(7).RoomExitDoor().As<RotatingDoor>()->DoorIsLocked());
    EXPECT_TRUE(hotel.Room(9).RoomExitDoor().As<RotatingDoor>()->DoorIsLocked());
    EXPECT_FALSE(hotel.Room(16).RoomExitDoor().As<RotatingDoor>()->DoorIsLocked());  // its lesson locks it
    EXPECT_FALSE(hotel.Refs<R9RefsSetter>(9)._magicWandTutoCanvasObj->activeSelf());
    // Rooms chain door to door, so the exit door of room 8 is the way into room 9, and room 9
    // holds a reference to it.
    EXPECT_EQ(hotel.Refs<R9RefsSetter>(9)._roomEightExitDoor, hotel.Room(8).RoomExitDoor());
}

TEST(HotelMonstersTest, HuntingGhostsHearThePlayerOnTheirOwnRoot) {
    Hotel hotel;
    for (int number : HotelMonsters::kHuntingGhostRooms) {
        SCOPED_TRACE(number);
        // The search includes inactive objects, so a ghost is found even while it or its room is
        // switched off.
        HuntingGhostController* ghost =
            hotel.Room(number).gameObject().GetComponentInChildren<HuntingGhostController>(true);
        ASSERT_NE(ghost, nullptr);
        // Trigger and rigidbody are both looked up on the object that holds the controller. Moving
        // either one to a child would fail the test.
        auto* volume = ghost->gameObject().GetComponent<engine::Collider>();
        ASSERT_NE(volume, nullptr);
        EXPECT_TRUE(volume->isTrigger());
        ASSERT_NE(ghost->gameObject().GetComponent<engine::Rigidbody>(), nullptr);
        EXPECT_EQ(ghost->_patrolingRoomManager.Get(), &hotel.Room(number));
        // The ghost may not be a direct child of the room, although the search above shows that it
        // lies somewhere beneath it.
        EXPECT_NE(ghost->transform().parent(), &hotel.Room(number).transform());
        EXPECT_GE(ghost->_ghostPatrolingPoints.size(), 3u);
    }
}

}  // namespace
}  // namespace wendrimar
