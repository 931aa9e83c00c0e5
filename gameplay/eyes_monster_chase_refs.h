#pragma once

#include "engine/objects/ref.h"

namespace engine {
class GameObject;
class ParticleEffect;
class Transform;
}  // namespace engine

namespace wendrimar {

class EyesMonsterAIController;
class RotatingDoor;

// What one eyes-monster chase is staged with, as its room hands it to the run: the first chase's
// room 37 and the second's room 87 hand over the same nine, in this order.
struct EyesMonsterChaseRefs {
    engine::Ref<EyesMonsterAIController> monster;
    engine::Ref<engine::Transform> lookAtSpawnPoint;  // the player is turned to it at the spawn
    engine::Ref<engine::ParticleEffect> spawnVfx;
    engine::Ref<engine::GameObject> introVCam;        // shows the monster rising
    engine::Ref<RotatingDoor> startExitDoor;          // shut behind the player at the spawn
    engine::Ref<RotatingDoor> firstChaseRoomExitDoor; // the player faces it as the chase starts
    engine::Ref<RotatingDoor> endExitDoor;            // shut behind the player at the end
    engine::Ref<engine::GameObject> endCollider;      // switched on once the chase runs
    engine::Ref<engine::GameObject> tempLight;        // lit during the entrance
};

}  // namespace wendrimar
