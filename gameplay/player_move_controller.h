#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/maths/vector2.h"
#include "engine/maths/vector3.h"
#include "engine/objects/component.h"
#include "engine/objects/layer_mask.h"
#include "engine/objects/ref.h"
#include "engine/objects/transform.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/animation_curve.h"

namespace engine {
class Application;
}  // namespace engine

namespace wendrimar {

class FootStepsPlayer;
class PlayerStatsController;
class PlayerMoveController;

// The first-person player: walks and sprints a physics body from the touch stick, climbs low
// steps found by rays ahead of the feet, yaws the body and pitches only the camera, and bobs the
// camera while moving. Monsters, closets and scripted scenes freeze it through the three block
// flags and turn it towards things with ForcePlayerOrientationTowardsATarget.
class PlayerMoveController : public engine::Component {
public:
    // Scene values.
    engine::Ref<engine::Rigidbody> _characterRb;
    engine::Ref<engine::Collider> _characterCollider;
    float _moveSpeed = 2.75f;
    float _sprintSpeed = 4.5f;
    float _stepHeight = 0.3f;
    float _stepSmooth = 0.1f;
    engine::LayerMask _stairsLayers;
    engine::Ref<engine::Transform> _stepRayLower;
    float _lowerRayDistance = 0.2f;
    float _upperRayDistance = 0.4f;
    std::vector<engine::Ref<engine::Transform>> _groundRaysOrigins;
    float _maxGroundCheckRayDistance = 0.31f;
    engine::LayerMask _groundLayers;
    bool _grounded = false;
    float _slopeCheckRayLength = 1.5f;
    float _horizontalRotationSensitivity = 250.0f;
    float _verticalRotationSensitivity = 250.0f;
    // The first-person camera object; only its transform is moved.
    engine::Ref<engine::Transform> fppCamera;
    float _upperCameraVerticalLimit = 60.0f;
    float _lowerCameraVerticalLimit = 60.0f;
    engine::AnimationCurve _headBobCurve;
    bool _isHeadBobEnabled = true;
    float _walkBobSpeed = 1.35f;
    // About a twenty-sixth of the sprint amount: walking barely sways the view.
    float _walkBobAmount = 0.0035f;
    float _sprintBobSpeed = 2.25f;
    float _sprintBobAmount = 0.09f;
    // Draws the step rays on the debug drawing (lower rays green, upper rays red).
    bool _showStepsCheckRays = false;
    bool _isOnSlope = false;
    bool _playerIsClimbingStep = false;
    bool _playerIsWalking = false;
    bool _playerIsSprinting = false;
    engine::Ref<engine::Transform> _playerIKHeadAimForEnemies;
    engine::Ref<FootStepsPlayer> _footStepsPlayer;
    engine::Ref<PlayerStatsController> _playerStatsController;

    // The registered controller, or null when none is alive.
    static PlayerMoveController* Instance(engine::Application& app);

    // Properties the rest of the game reads and writes.
    engine::Ref<engine::Rigidbody> PlayerRigidBody() const { return _characterRb; }
    engine::Ref<engine::Collider> PlayerCollider() const { return _characterCollider; }
    engine::Ref<engine::CapsuleCollider> GetCapsuleCollider() const { return capsuleCollider; }
    engine::Ref<engine::Transform> FppCameraTR() const { return fppCamera; }
    engine::Ref<engine::Transform> PlayerHeadTargetForEnemies() const {
        return _playerIKHeadAimForEnemies;
    }
    float PlayerMoveSpeed() const { return _moveSpeed; }
    void SetPlayerMoveSpeed(float speed) { _moveSpeed = speed; }
    float PlayerSprintSpeed() const { return _sprintSpeed; }
    float HorizontalRotationSensitivity() const { return _horizontalRotationSensitivity; }
    float VerticalRotationSensitivity() const { return _verticalRotationSensitivity; }
    // The look pad's input ("Mouse X", "Mouse Y") that turns the body by `yawDegrees` and tilts
    // the camera by `pitchDegrees` (positive looks down) in one look step, pitch limits aside.
    // Whoever steers the player (the script driver) asks here rather than inverting the look.
    engine::Vector2 LookInputFor(float yawDegrees, float pitchDegrees) const;
    bool IsGrounded() const { return _grounded; }
    bool IsPlayerWalking() const { return _playerIsWalking; }
    bool IsPlayerSprinting() const { return _playerIsSprinting; }
    bool PlayerMovesBlocked() const { return playerMovesBlocked; }
    void SetPlayerMovesBlocked(bool blocked) { playerMovesBlocked = blocked; }
    bool PlayerRotationBlocked() const { return playerRotationBlocked; }
    void SetPlayerRotationBlocked(bool blocked) { playerRotationBlocked = blocked; }
    bool CanReadPlayerInputs() const { return canReadPlayerInputs; }
    void SetCanReadPlayerInputs(bool canRead) { canReadPlayerInputs = canRead; }
    void SetHeadBobingDefaultCamYPos(float y) { headBobDefaultCamY = y; }
    // Switching the bob off puts the camera back at rest; switching it on changes nothing
    // until the next bob. Neither touches _isHeadBobEnabled.
    void SetIsHeadBobingEnabled(bool enabled);

    // Lifecycle.
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    std::function<void()> FindInvokable(std::string_view methodName) override;

    // Turns the body towards the point in 0.25 s, then the camera in 0.5 s, with movement and
    // looking blocked; frees the player releaseTime seconds later when asked to.
    void ForcePlayerOrientationTowardsATarget(engine::Vector3 targetPos, bool releaseBlocks,
                                              float releaseTime);
    void ForcePlayerOrientationTowardsATarget(engine::Transform& target, bool releaseBlocks,
                                              float releaseTime);
    void ForcePlayerOrientationTowardsATarget(engine::Transform& target, bool releaseBlocks,
                                              float releaseTime, float tweenTime);
    void ReleasePlayerBlocks();
    void JumpToTargetDestination(engine::Transform& destination, float jumpDuration,
                                 bool releaseBlocks, float releaseTime);
    void PlayerHitByMonsterTrainEffect(engine::Vector3 hitDirection);
    // Re-reads both look sensitivities from the settings the settings pop-up saves.
    void UpdateInputSensitivityData();

private:
    void ReadInputs();
    void CheckSlope();
    void RotateView();
    static float TurnWithinOneRound(float sensitivity, float input, float step);
    float ClampPitch(float delta) const;
    void CheckGrounded();
    void HeadBob();
    void MovePlayer();
    void StepClimb();
    bool CastStepRay(engine::Vector3 origin, engine::Vector3 direction, float distance,
                     bool lower) const;
    void StepUp();
    // Every form of the turn ends here. With `followsTarget` the camera turn reads the target's
    // position when it starts; otherwise both turns face `point`.
    void TurnTowards(engine::Ref<engine::Transform> target, bool followsTarget,
                     engine::Vector3 point, bool releaseBlocks, float releaseTime,
                     float bodyTurnTime, float cameraTurnTime);
    engine::Transform* BodyTransform() const;

    engine::Ref<engine::Transform> stepRayUpper;
    bool playerMovesBlocked = false;
    bool canReadPlayerInputs = true;
    bool haltedWithoutInput = false;
    bool playerRotationBlocked = false;
    float yawDelta = 0.0f;
    float pitchDelta = 0.0f;
    float headBobDefaultCamY = 0.0f;
    float headBobTimer = 0.0f;
    engine::Ref<engine::CapsuleCollider> capsuleCollider;
    float moveInputX = 0.0f;
    float moveInputY = 0.0f;
    float lookInputX = 0.0f;
    float lookInputY = 0.0f;
    bool sprintHeld = false;
};

}  // namespace wendrimar
