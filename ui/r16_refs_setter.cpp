/*
 * Passes room 16's scene references on to the application's gameplay manager in a single call.
 */
#include "ui/r16_refs_setter.h"

#include "engine/objects/application.h"
#include "gameplay/gameplay_manager.h"

namespace wendrimar {

void R16RefsSetter::SetGameplayManagerRefsForR16() {
    // The two doors share a type, as do the two game objects, so swapping either pair would still
    // compile and hand over the wrong object.
    ForwardRoomRefs(_roomSixteenAmbushMonsterObj, _roomSixteenManager, _roomSixteenAmbushMonster,
                    _roomFifteenDoorScript, _roomSixteenDoorScript, _tutoInstructionsUIObj);
}

void R16RefsSetter::ForwardRoomRefs(engine::Ref<engine::GameObject> roomSixteenAmbushMonsterObj,
                                    engine::Ref<RoomManager> roomSixteenManager,
                                    engine::Ref<AmbushMonsterController> roomSixteenAmbushMonster,
                                    engine::Ref<RotatingDoor> roomFifteenDoorScript,
                                    engine::Ref<RotatingDoor> roomSixteenDoorScript,
                                    engine::Ref<engine::GameObject> tutoInstructionsUIObj) {
    GameplayManager* manager = GameplayManager::Instance(App());
    // The manager is looked up on every call, not stored. When there is none the call is dropped
    // without a retry, so the references arrive only if the binding runs again later.
    if (manager == nullptr) return;
    manager->SetRoom16Refs(roomSixteenAmbushMonsterObj, roomSixteenManager,
                           roomSixteenAmbushMonster, roomFifteenDoorScript, roomSixteenDoorScript,
                           tutoInstructionsUIObj);
}

}  // namespace wendrimar
