/*
 * Declares a pure interface with three kinds of call: one that hides the lessons' objects, step
 * triggers for the three rooms, and setters that hand over the scene objects a room's lesson works
 * with. The run manager makes the hide call during its Start, before it restores the run, and
 * passes triggers and setters on with their arguments unchanged. The interface itself stores
 * nothing.
 */
#pragma once

#include "engine/objects/ref.h"

namespace engine {
// The types are named here just as arguments of Ref, so forward declarations are enough; a file
// that dereferences one has to include its full header.
class GameObject;
}  // namespace engine

namespace wendrimar {

class AmbushMonsterController;
class MagicWandPowerManager;
class RoomManager;
class RotatingDoor;

// What the run manager forwards to the ambush lessons of rooms 7, 9 and 16. The set pieces
// implement it; the scene hands them to the manager.
class AmbushLessons {
public:
    virtual void HideLessonObjectsAtStart() = 0;
    virtual void TriggerRoomSevenTutoStepOne() = 0;
    virtual void TriggerRoomSevenTutoStepTwo() = 0;
    virtual void TriggerRoomNineTutoStepOne() = 0;
    virtual void TriggerRoomNineTutoStepTwo() = 0;
    virtual void TriggerRoomSixteenTutoStepOne() = 0;
    virtual void SetRoom7Refs(engine::Ref<engine::GameObject> monsterObj,
                              engine::Ref<RoomManager> room,
                              engine::Ref<AmbushMonsterController> monster,
                              engine::Ref<engine::GameObject> tutoCanvas,
                              engine::Ref<RotatingDoor> exitDoor) = 0;
    virtual void SetRoom9Refs(engine::Ref<engine::GameObject> wandTutoCanvas,
                              engine::Ref<engine::GameObject> monsterObj,
                              engine::Ref<RoomManager> room,
                              engine::Ref<AmbushMonsterController> monster,
                              engine::Ref<MagicWandPowerManager> wand,
                              engine::Ref<RotatingDoor> room8Exit,
                              engine::Ref<RotatingDoor> room9Exit) = 0;
    virtual void SetRoom16Refs(engine::Ref<engine::GameObject> monsterObj,
                               engine::Ref<RoomManager> room,
                               engine::Ref<AmbushMonsterController> monster,
                               engine::Ref<RotatingDoor> room15Door,
                               engine::Ref<RotatingDoor> room16Door,
                               engine::Ref<engine::GameObject> instructions) = 0;

protected:
    // Protected and non-virtual, so nobody can delete an implementation through an AmbushLessons
    // pointer; its lifetime stays with the owner of the concrete type.
    ~AmbushLessons() = default;
};

}  // namespace wendrimar
