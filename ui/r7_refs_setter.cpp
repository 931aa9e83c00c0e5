/*
 * Copies five scene references out of the component and gives them to the run manager in one call,
 * keeping no state of its own between calls.
 */
#include "ui/r7_refs_setter.h"

#include "engine/objects/application.h"
#include "gameplay/gameplay_manager.h"

namespace wendrimar {

void R7RefsSetter::SetGameplayManagerRefsForR7() {
    // The monster's object and its controller are separate references, and neither is derived from
    // the other here, so the scene has to set both.
    ForwardRoomRefs(_roomSevenAmbushMonsterObj, _roomSevenManager, _roomSevenAmbushMonster,
                    _roomSevenTutoCanvasObj, _roomSevenExitDoor);
}

void R7RefsSetter::ForwardRoomRefs(engine::Ref<engine::GameObject> roomSevenAmbushMonsterObj,
                                   engine::Ref<RoomManager> roomSevenManager,
                                   engine::Ref<AmbushMonsterController> roomSevenAmbushMonster,
                                   engine::Ref<engine::GameObject> roomSevenTutoCanvasObj,
                                   engine::Ref<RotatingDoor> roomSevenExitDoor) {
    GameplayManager* manager = GameplayManager::Instance(App());
    if (manager == nullptr) return;
    // The first and fourth arguments share a type, so exchanging them would compile unnoticed.
    manager->SetRoom7Refs(roomSevenAmbushMonsterObj, roomSevenManager, roomSevenAmbushMonster,
                          roomSevenTutoCanvasObj, roomSevenExitDoor);
}

}  // namespace wendrimar
