#include "ui/r87_refs_setter.h"

#include "engine/objects/application.h"
#include "gameplay/gameplay_manager.h"

namespace wendrimar {

void R87RefsSetter::SetGameplayManagerRefsForR87() {
    ForwardRoomRefs(_eyesMonsterAiTwoController, _lookAtMonsterTwoSpawnPointTR,
                    _eyesMonsterTwoSpawnVfx, _monsterTwoIntoVCamObj, _room86ExitDoor,
                    _room87ExitDoor, _room92ExitDoor, _r93ColliderObj, _tempR87RtLightObj);
}

void R87RefsSetter::ForwardRoomRefs(engine::Ref<EyesMonsterAIController> eyesMonsterAiTwoController,
                                    engine::Ref<engine::Transform> lookAtMonsterTwoSpawnPointTR,
                                    engine::Ref<engine::ParticleEffect> eyesMonsterTwoSpawnVfx,
                                    engine::Ref<engine::GameObject> monsterTwoIntoVCamObj,
                                    engine::Ref<RotatingDoor> room86ExitDoor,
                                    engine::Ref<RotatingDoor> room87ExitDoor,
                                    engine::Ref<RotatingDoor> room92ExitDoor,
                                    engine::Ref<engine::GameObject> r93ColliderObj,
                                    engine::Ref<engine::GameObject> tempR87RtLightObj) {
    GameplayManager* manager = GameplayManager::Instance(App());
    if (manager == nullptr) return;
    manager->SetRoom87Refs(eyesMonsterAiTwoController, lookAtMonsterTwoSpawnPointTR,
                           eyesMonsterTwoSpawnVfx, monsterTwoIntoVCamObj, room86ExitDoor,
                           room87ExitDoor, room92ExitDoor, r93ColliderObj, tempR87RtLightObj);
}

}  // namespace wendrimar
