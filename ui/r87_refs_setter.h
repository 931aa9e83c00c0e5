#pragma once

#include "engine/objects/component.h"
#include "engine/objects/ref.h"
#include "gameplay/eyes_monster_chase_refs.h"

namespace engine {
class GameObject;
class ParticleEffect;
class Transform;
}  // namespace engine

namespace wendrimar {

class EyesMonsterAIController;
class RotatingDoor;

// Hands the run manager the objects of the second eyes-monster chase, as the room's scene set them.
// The room's scene runs it from the event that starts the sequence, just before the run manager
// needs them.
class R87RefsSetter : public engine::Component {
public:
    // Scene values, in the order they are handed over.
    engine::Ref<EyesMonsterAIController> _eyesMonsterAiTwoController;
    engine::Ref<engine::Transform> _lookAtMonsterTwoSpawnPointTR;
    engine::Ref<engine::ParticleEffect> _eyesMonsterTwoSpawnVfx;
    engine::Ref<engine::GameObject> _monsterTwoIntoVCamObj;
    engine::Ref<RotatingDoor> _room86ExitDoor;
    engine::Ref<RotatingDoor> _room87ExitDoor;
    engine::Ref<RotatingDoor> _room92ExitDoor;
    engine::Ref<engine::GameObject> _r93ColliderObj;
    engine::Ref<engine::GameObject> _tempR87RtLightObj;

    // Scene binding. Fields left empty are handed over empty; without a run manager nothing is.
    void SetGameplayManagerRefsForR87();

private:
    void ForwardRoomRefs(const EyesMonsterChaseRefs& refs);
};

}  // namespace wendrimar
