#include "ui/r37_refs_setter.h"

#include "engine/objects/application.h"
#include "gameplay/gameplay_manager.h"

namespace wendrimar {

void R37RefsSetter::SetGameplayManagerRefsForR37() {
    ForwardRoomRefs(_eyesMonsterAiController, _lookAtMonsterSpawnPointTR, _eyesMonsterSpawnVfx,
                    _monsterIntoVCamObj, _room36ExitDoor, _room37ExitDoor, _room42ExitDoor,
                    _r43ColliderObj, _tempRtLightObj);
}

void R37RefsSetter::ForwardRoomRefs(engine::Ref<EyesMonsterAIController> eyesMonsterAiController,
                                    engine::Ref<engine::Transform> lookAtMonsterSpawnPointTR,
                                    engine::Ref<engine::ParticleEffect> eyesMonsterSpawnVfx,
                                    engine::Ref<engine::GameObject> monsterIntoVCamObj,
                                    engine::Ref<RotatingDoor> room36ExitDoor,
                                    engine::Ref<RotatingDoor> room37ExitDoor,
                                    engine::Ref<RotatingDoor> room42ExitDoor,
                                    engine::Ref<engine::GameObject> r43ColliderObj,
                                    engine::Ref<engine::GameObject> tempRtLightObj) {
    GameplayManager* manager = GameplayManager::Instance(App());
    if (manager == nullptr) return;
    manager->SetRoom37Refs(eyesMonsterAiController, lookAtMonsterSpawnPointTR, eyesMonsterSpawnVfx,
                           monsterIntoVCamObj, room36ExitDoor, room37ExitDoor, room42ExitDoor,
                           r43ColliderObj, tempRtLightObj);
}

}  // namespace wendrimar
