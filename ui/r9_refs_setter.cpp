/*
 * Takes seven references from the component's fields and passes them to the run manager in one
 * call. The manager is looked up anew on each call and not cached, so the handover reaches
 * whichever instance is current.
 */
#include "ui/r9_refs_setter.h"

#include "engine/objects/application.h"
#include "gameplay/gameplay_manager.h"

namespace wendrimar {

void R9RefsSetter::SetGameplayManagerRefsForR9() {
    // Two neighbouring pairs share a type, the canvas with the monster object and the room 8 door
    // with the room 9 door, so their order must be kept by hand here and in the call below.
    ForwardRoomRefs(_magicWandTutoCanvasObj, _roomNineAmbushMonsterObj, _roomNineManager,
                    _roomNineAmbushMonster, _magicWandPowerManager, _roomEightExitDoor,
                    _roomNineExitDoor);
}

void R9RefsSetter::ForwardRoomRefs(engine::Ref<engine::GameObject> magicWandTutoCanvasObj,
                                   engine::Ref<engine::GameObject> roomNineAmbushMonsterObj,
                                   engine::Ref<RoomManager> roomNineManager,
                                   engine::Ref<AmbushMonsterController> roomNineAmbushMonster,
                                   engine::Ref<MagicWandPowerManager> magicWandPowerManager,
                                   engine::Ref<RotatingDoor> roomEightExitDoor,
                                   engine::Ref<RotatingDoor> roomNineExitDoor) {
    GameplayManager* manager = GameplayManager::Instance(App());
    // Returning here leaves the fields untouched, so a later call can still deliver them.
    if (manager == nullptr) return;
    manager->SetRoom9Refs(magicWandTutoCanvasObj, roomNineAmbushMonsterObj, roomNineManager,
                          roomNineAmbushMonster, magicWandPowerManager, roomEightExitDoor,
                          roomNineExitDoor);
}

}  // namespace wendrimar
