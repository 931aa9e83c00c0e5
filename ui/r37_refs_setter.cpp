/*
 * Packs nine scene references into one EyesMonsterChaseRefs and passes it to the run manager
 * within a single call.
 */
#include "ui/r37_refs_setter.h"

#include "engine/objects/application.h"
#include "gameplay/gameplay_manager.h"

namespace wendrimar {

void R37RefsSetter::SetGameplayManagerRefsForR37() {
    // Members are filled by position: the three doors share a type, so swapping two would still
    // compile.
    ForwardRoomRefs({_eyesMonsterAiController, _lookAtMonsterSpawnPointTR, _eyesMonsterSpawnVfx,
                     _monsterIntoVCamObj, _room36ExitDoor, _room37ExitDoor, _room42ExitDoor,
                     _r43ColliderObj, _tempRtLightObj});
}

void R37RefsSetter::ForwardRoomRefs(const EyesMonsterChaseRefs& refs) {
    GameplayManager* manager = GameplayManager::Instance(App());
    if (manager == nullptr) return;
    manager->SetRoom37Refs(refs);
}

}  // namespace wendrimar
