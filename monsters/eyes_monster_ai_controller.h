#pragma once

#include <string>

#include "engine/objects/component.h"
#include "engine/objects/ref.h"
#include "engine/time/routine.h"

namespace engine {
class Animator;
class Collider;
class FeedbackPlayer;
class NavMeshAgent;
class Transform;
struct Collision;
}  // namespace engine

namespace wendrimar {

class MobileRigBtnsRefs;
class PlayerMoveController;

// The chaser of the two scripted chases. It has no patrol and no senses: the run manager stages
// its entrance and starts the chase, and from then on the monster's agent runs at where the
// player is now, every frame, until the run manager stops it. The first touch of its body kills
// the player, hidden, protected or not: a closet takes the player's body out of the physics, so
// the monster's contact volume meets him through the closet that holds him.
class EyesMonsterAIController : public engine::Component {
public:
    static constexpr const char* kRunParameter = "Run";
    static constexpr float kStopSlowdownSeconds = 0.5f;
    static constexpr float kHideTouchUiSeconds = 75.0f;
    static constexpr float kCatchToFeedback = 1.0f;
    static constexpr float kFeedbackToGameOver = 3.0f;

    // Scene values.
    engine::Ref<engine::Animator> _monsterAnimator;
    engine::Ref<engine::Transform> _lookAtEyesMonsterTR;
    engine::Ref<engine::Collider> _monsterCollider;
    engine::Ref<engine::NavMeshAgent> _navAgentController;
    engine::Ref<engine::Transform> _aiDestinationTR;
    std::string _playerTag = "Player";
    engine::Ref<engine::FeedbackPlayer> _killPlayerFeedback;

    // State.
    bool playerCaught = false;
    engine::Ref<PlayerMoveController> playerMoveController;
    engine::Ref<engine::Transform> playerTR;
    engine::RoutineHandle chaseRoutineHandle;

    engine::Ref<MobileRigBtnsRefs> _mobileRigBtnsRefs;

    engine::Ref<engine::Transform> LookAtEyesMonsterTR() const { return _lookAtEyesMonsterTR; }
    bool PlayerCaught() const { return playerCaught; }
    bool IsChasing() const;

    // Lifecycle.
    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

    // The run manager's calls.
    void StartChasingPlayer();
    void StopChasingPlayer();
    void SetAnimationToRun();

private:
    // The kill test for what the contact volume touches: the closet the player hides in.
    void TouchThroughACloset(engine::Collider& other);
    void CatchPlayer();
    engine::Routine EyesChaseRoutine();
    engine::Routine EyesCatchRoutine();
    void MoveDestinationToPlayer();
    void SetRunAnimation(bool run);
    void PlayKillPlayerFeedback();
    void StopEscapeMusic();
};

}  // namespace wendrimar
