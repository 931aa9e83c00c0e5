#pragma once

#include <string>
#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/layer_mask.h"
#include "engine/objects/ref.h"
#include "engine/time/routine.h"
#include "monsters/face_monster_anim_state.h"
#include "monsters/face_monster_state.h"

namespace engine {
class Animator;
class AudioSource;
class Collider;
class FeedbackPlayer;
class HeadAimConstraint;
class NavMeshAgent;
class Transform;
struct Collision;
}  // namespace engine

namespace wendrimar {

class GameplayManager;
class HideInClosetController;
class PlayerMoveController;
class RoomManager;

// The giant of the big library. Brought in by the run manager's tour, it walks between patrol
// points, notices the player with rays from its body or through its trigger volume, turns with a
// cry and runs after the player, gives up in front of a safe closet the player hid in, and kills
// the player on contact through the run manager's game over. It only ever moves its destination
// marker; the navigation agent does the walking.
//
// A catch is final: from then on no contact starts another and no state but NONE is taken, so a
// spotting or a lose pause under way when the player is caught ends without a chase or patrol.
class FaceMonsterAIController : public engine::Component {
public:
    // --- Scene values ----------------------------------------------------------------------------
    float _monsterWalkingSpeed = 2.0f;
    float _monsterRunningSpeed = 3.75f;
    engine::Ref<engine::HeadAimConstraint> _headAimIkConstraint;
    engine::Ref<engine::Animator> _monsterAnimator;
    engine::Ref<engine::Transform> _lookAtEyesMonsterTR;
    engine::Ref<engine::NavMeshAgent> _navAgentController;
    engine::Ref<engine::Transform> _aiDestinationTR;
    std::string _playerTag = "Player";
    engine::Ref<engine::AudioSource> _playerDetectedSfxPlayer;
    engine::Ref<engine::FeedbackPlayer> _playerCatchedFeedback;
    engine::Ref<RoomManager> _libraryRoomManager;
    std::vector<engine::Ref<engine::Transform>> _patrolingPoints;
    std::vector<engine::Ref<HideInClosetController>> _safeHidingClosets;
    float minPatrolPause = 1.5f;
    float maxPatrolPause = 6.5f;
    engine::Ref<PlayerMoveController> playerMoveController;
    engine::Ref<engine::Transform> playerTR;
    FaceMonsterState currentState = FaceMonsterState::NONE;
    engine::RoutineHandle patrolRoutineHandle;
    engine::RoutineHandle chaseRoutineHandle;
    engine::RoutineHandle rayRoutineHandle;
    bool playerSpotted = false;
    engine::Ref<HideInClosetController> hidingCloset;
    bool _foostepsEffectIsOn = true;
    engine::Ref<engine::AudioSource> _rightGiantFootstepSfxPlayer;
    engine::Ref<engine::AudioSource> _lefttGiantFootstepSfxPlayer;
    engine::Ref<engine::FeedbackPlayer> _rightFootstepFeedback;
    engine::Ref<engine::FeedbackPlayer> _lefttFootstepFeedback;
    std::vector<engine::Ref<engine::Transform>> _localRaysTransforms;
    engine::LayerMask _raycastingLayers = engine::kDefaultRaycastLayers;
    float _maxRaycastingDistance = 21.0f;

    // The arrival tests: how close the agent must come to a patrol point, to a closet's front.
    static constexpr float kPatrolArrivalDistance = 0.13f;
    static constexpr float kChaseArrivalDistance = 0.1f;
    static constexpr float kPatrolWalkOffSeconds = 1.5f;
    static constexpr float kSpottedTurnSeconds = 0.5f;
    static constexpr float kChaseRetargetSeconds = 0.2f;
    static constexpr float kClosetWalkOffSeconds = 1.5f;
    static constexpr float kMinLosePause = 2.5f;
    static constexpr float kMaxLosePause = 7.5f;
    static constexpr float kEscapeMusicChaseVolume = 0.09f;
    static constexpr float kEscapeMusicDefaultVolume = 0.21f;
    static constexpr float kCatchHideTouchUiSeconds = 75.0f;

    // --- Queries ---------------------------------------------------------------------------------
    FaceMonsterState CurrentState() const { return currentState; }
    bool PlayerSpotted() const { return playerSpotted; }
    // A catch has begun; it runs on to the game over whatever else happens.
    bool IsCatchingPlayer() const { return playerCaught; }
    bool IsLosePauseUnderWay() const;

    // --- Lifecycle -------------------------------------------------------------------------------
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    // --- Public handlers -------------------------------------------------------------------------
    void ControlFaceMonsterState(FaceMonsterState newState);
    void OnFaceMonsterGiantFootStep(bool isRightFoot);

    // --- Steps the routines and tests use --------------------------------------------------------
    void SetAnimState(FaceMonsterAnimState state);
    void SetGiantFootstepsLoud(bool loud);
    bool IsPlayerHidingInSafeCloset();

private:
    // The spotting gate shared by the rays and the trigger volume.
    bool CanSpot(const engine::GameObject& other);
    void SpotPlayer();
    engine::Routine RayDetectionRoutine();
    engine::Routine PlayerSpottedRoutine();
    engine::Routine FacePatrolRoutine();
    engine::Routine ChaseRoutine();
    engine::Routine LosePlayerRoutine();
    engine::Routine CatchPlayerRoutine();

    bool Arrived(float distance) const;
    void SetHeadAimWeight(float weight);
    void SetAgentMoving(bool canMove, float speed, float slowdownTime);
    void MoveDestinationTo(const engine::Transform& target);
    bool IsPlayerInsideLibrary() const;
    GameplayManager* Run() const;
    void StopRoutine(engine::RoutineHandle& handle);

    bool playerCaught = false;
    bool warnedFewPatrolPoints = false;
    engine::RoutineHandle spottedRoutineHandle;
    engine::RoutineHandle loseRoutineHandle;
    engine::RoutineHandle catchRoutineHandle;
};

}  // namespace wendrimar
