#pragma once

#include "engine/objects/component.h"
#include "engine/objects/ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace wendrimar {

class AmbushMonsterController;
class RoomManager;
class RotatingDoor;

// Hands the run manager the objects of room 16's timed warning, as the room's scene set them. The
// room's scene runs it from the event that starts the sequence, just before the run manager needs
// them.
class R16RefsSetter : public engine::Component {
public:
    // Scene values, in the order they are handed over.
    engine::Ref<engine::GameObject> _roomSixteenAmbushMonsterObj;
    engine::Ref<RoomManager> _roomSixteenManager;
    engine::Ref<AmbushMonsterController> _roomSixteenAmbushMonster;
    engine::Ref<RotatingDoor> _roomFifteenDoorScript;
    engine::Ref<RotatingDoor> _roomSixteenDoorScript;
    engine::Ref<engine::GameObject> _tutoInstructionsUIObj;

    // Scene binding. Fields left empty are handed over empty; without a run manager nothing is.
    void SetGameplayManagerRefsForR16();

private:
    void ForwardRoomRefs(engine::Ref<engine::GameObject> roomSixteenAmbushMonsterObj,
                         engine::Ref<RoomManager> roomSixteenManager,
                         engine::Ref<AmbushMonsterController> roomSixteenAmbushMonster,
                         engine::Ref<RotatingDoor> roomFifteenDoorScript,
                         engine::Ref<RotatingDoor> roomSixteenDoorScript,
                         engine::Ref<engine::GameObject> tutoInstructionsUIObj);
};

}  // namespace wendrimar
