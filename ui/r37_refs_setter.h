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

// Hands the run manager the objects of the first eyes-monster chase, as the room's scene set them.
// The room's scene runs it from the event that starts the sequence, just before the run manager
// needs them.
class R37RefsSetter : public engine::Component {
public:
    // Scene values, in the order they are handed over.
    engine::Ref<EyesMonsterAIController> _eyesMonsterAiController;
    engine::Ref<engine::Transform> _lookAtMonsterSpawnPointTR;
    engine::Ref<engine::ParticleEffect> _eyesMonsterSpawnVfx;
    engine::Ref<engine::GameObject> _monsterIntoVCamObj;
    engine::Ref<RotatingDoor> _room36ExitDoor;
    engine::Ref<RotatingDoor> _room37ExitDoor;
    engine::Ref<RotatingDoor> _room42ExitDoor;
    engine::Ref<engine::GameObject> _r43ColliderObj;
    engine::Ref<engine::GameObject> _tempRtLightObj;

    // Scene binding. Fields left empty are handed over empty; without a run manager nothing is.
    void SetGameplayManagerRefsForR37();

private:
    void ForwardRoomRefs(const EyesMonsterChaseRefs& refs);
};

}  // namespace wendrimar
