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

// Hands the run manager the objects of room 7's hiding lesson, as the room's scene set them. The
// room's scene runs it from the event that starts the sequence, just before the run manager needs
// them.
class R7RefsSetter : public engine::Component {
public:
    // Scene values, in the order they are handed over.
    engine::Ref<engine::GameObject> _roomSevenAmbushMonsterObj;
    engine::Ref<RoomManager> _roomSevenManager;
    engine::Ref<AmbushMonsterController> _roomSevenAmbushMonster;
    engine::Ref<engine::GameObject> _roomSevenTutoCanvasObj;
    engine::Ref<RotatingDoor> _roomSevenExitDoor;

    // Scene binding. Fields left empty are handed over empty; without a run manager nothing is.
    void SetGameplayManagerRefsForR7();

private:
    void ForwardRoomRefs(engine::Ref<engine::GameObject> roomSevenAmbushMonsterObj,
                         engine::Ref<RoomManager> roomSevenManager,
                         engine::Ref<AmbushMonsterController> roomSevenAmbushMonster,
                         engine::Ref<engine::GameObject> roomSevenTutoCanvasObj,
                         engine::Ref<RotatingDoor> roomSevenExitDoor);
};

}  // namespace wendrimar
