#pragma once

#include "engine/objects/component.h"
#include "engine/objects/ref.h"
#include "engine/time/routine.h"
#include "gameplay/chase_set_pieces.h"
#include "gameplay/eyes_monster_chase_refs.h"

namespace engine {
class GameObject;
class ParticleEffect;
class Transform;
}  // namespace engine

namespace wendrimar {

class EyesMonsterAIController;
class GameplayManager;
class RotatingDoor;

// The two eyes-monster chases (rooms 37 to 42, then rooms 87 to 92): the monster rises out of
// the floor behind a shut door, runs at the player through six rooms, and sinks back when the
// player reaches the end of the run. It stands beside the run manager, which forwards the scene
// events; isRoom36 is true for the first chase, false for the second.
class EyesMonsterChases : public engine::Component, public ChaseSetPieces {
public:
    // --- Scene values ----------------------------------------------------------------------------
    engine::Ref<GameplayManager> run;  // the player, the touch interface and the music
    engine::Ref<EyesMonsterAIController> _eyesMonsterAiController;
    engine::Ref<engine::Transform> _lookAtMonsterSpawnPointTR;
    engine::Ref<engine::ParticleEffect> _eyesMonsterSpawnVfx;
    engine::Ref<engine::GameObject> _monsterIntoVCamObj;
    engine::Ref<RotatingDoor> _room36ExitDoor;
    engine::Ref<RotatingDoor> _room37ExitDoor;
    engine::Ref<RotatingDoor> _room42ExitDoor;
    engine::Ref<engine::GameObject> _r43ColliderObj;
    engine::Ref<engine::GameObject> _tempRtLightObj;
    engine::Ref<EyesMonsterAIController> _eyesMonsterAiTwoController;
    engine::Ref<engine::Transform> _lookAtMonsterTwoSpawnPointTR;
    engine::Ref<engine::ParticleEffect> _eyesMonsterTwoSpawnVfx;
    engine::Ref<engine::GameObject> _monsterTwoIntoVCamObj;
    engine::Ref<RotatingDoor> _room86ExitDoor;
    engine::Ref<RotatingDoor> _room87ExitDoor;
    engine::Ref<RotatingDoor> _room92ExitDoor;
    engine::Ref<engine::GameObject> _r93ColliderObj;
    engine::Ref<engine::GameObject> _tempR87RtLightObj;

    // The chases' objects wait hidden until their scene events.
    void HideChaseObjectsAtStart() override;

    void OnStartEyesMonsterChase(bool isRoom36) override;
    // Ends the chase once, if it runs.
    void CheckPlayerFinishedEyeMonsterChase(bool isRoom36) override;
    // Ends the chase without any test.
    void PlayerFinishedEyesMonsterChase(bool isRoom36) override;
    void SetRoom37Refs(const EyesMonsterChaseRefs& refs) override;
    void SetRoom87Refs(const EyesMonsterChaseRefs& refs) override;
    void StartFirstEyesMonsterChase() override;
    void StartSecondEyesMonsterChase() override;
    engine::Routine StartEyesMonsterChaseRoutine(bool isRoom36);
    engine::Routine EndEyesMonsterChaseRoutine(bool isRoom36);
    bool ChaseRunning(bool isRoom36) const { return isRoom36 ? chaseOneRunning : chaseTwoRunning; }
    bool ChaseEnding(bool isRoom36) const { return isRoom36 ? chaseOneEnding : chaseTwoEnding; }

private:
    struct ChaseRefs;
    ChaseRefs ChaseOf(bool isRoom36);
    void StoreChaseRefs(bool isRoom36, const EyesMonsterChaseRefs& refs);
    void BlockPlayer(bool moves, bool rotation);
    void TurnPlayerTowards(engine::Transform* target, float turnTime);
    void HideTouchInterfaceFor(float seconds);
    void ShowTouchInterfaceAgain();
    void PlaySpawnVfx(engine::ParticleEffect* vfx, bool play);

    // "Running" from the end of the entrance until the end is reached, "ending" from the start of
    // the end sequence.
    bool chaseOneRunning = false;
    bool chaseOneEnding = false;
    bool chaseTwoRunning = false;
    bool chaseTwoEnding = false;
};

}  // namespace wendrimar
