/*
 * Bundles nine scene references into the same EyesMonsterChaseRefs type that R37RefsSetter uses,
 * but delivers them through SetRoom87Refs.
 */
#include "ui/r87_refs_setter.h"

#include "engine/objects/application.h"
#include "gameplay/gameplay_manager.h"

namespace wendrimar {

void R87RefsSetter::SetGameplayManagerRefsForR87() {
    // Order follows the struct's members, not the field names: room 86's door takes the place room
    // 36's has there.
    ForwardRoomRefs({_eyesMonsterAiTwoController, _lookAtMonsterTwoSpawnPointTR,
                     _eyesMonsterTwoSpawnVfx, _monsterTwoIntoVCamObj, _room86ExitDoor, _room87ExitDoor, _room92ExitDoor,
                     _r93ColliderObj, _tempR87RtLightObj});
}

void R87RefsSetter::ForwardRoomRefs(const EyesMonsterChaseRefs& refs) {
    GameplayManager* manager = GameplayManager::Instance(App());
    if (manager == nullptr) return;
    manager->SetRoom87Refs(refs);
}

}  // namespace wendrimar
