#pragma once

#include "engine/objects/component.h"
#include "engine/objects/ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace wendrimar {

class AmbushMonsterController;
class MagicWandPowerManager;
class RoomManager;
class RotatingDoor;

// Hands the run manager the objects of room 9's magic-wand lesson, as the room's scene set them.
// The room's scene runs it from the event that starts the sequence, just before the run manager
// needs them.
class R9RefsSetter : public engine::Component {
public:
    // Scene values, in the order they are handed over.
    engine::Ref<engine::GameObject> _magicWandTutoCanvasObj;
    engine::Ref<engine::GameObject> _roomNineAmbushMonsterObj;
    engine::Ref<RoomManager> _roomNineManager;
    engine::Ref<AmbushMonsterController> _roomNineAmbushMonster;
    engine::Ref<MagicWandPowerManager> _magicWandPowerManager;
    engine::Ref<RotatingDoor> _roomEightExitDoor;
    engine::Ref<RotatingDoor> _roomNineExitDoor;

    // Scene binding. Fields left empty are handed over empty; without a run manager nothing is.
    void SetGameplayManagerRefsForR9();

private:
    void ForwardRoomRefs(engine::Ref<engine::GameObject> magicWandTutoCanvasObj,
                         engine::Ref<engine::GameObject> roomNineAmbushMonsterObj,
                         engine::Ref<RoomManager> roomNineManager,
                         engine::Ref<AmbushMonsterController> roomNineAmbushMonster,
                         engine::Ref<MagicWandPowerManager> magicWandPowerManager,
                         engine::Ref<RotatingDoor> roomEightExitDoor,
                         engine::Ref<RotatingDoor> roomNineExitDoor);
};

}  // namespace wendrimar
