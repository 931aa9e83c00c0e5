#include "gameplay/player_move_controller.h"

#include <cmath>
#include <string>

#include "engine/diagnostics/debug_draw.h"
#include "engine/files/number_format.h"
#include "engine/files/preferences.h"
#include "engine/maths/random.h"
#include "engine/maths/vector2.h"
#include "engine/objects/application.h"
#include "engine/objects/single_instance.h"
#include "engine/objects/transform.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/invoke_table.h"
#include "engine/time/tween_manager.h"
#include "engine/widgets/input.h"
#include "gameplay/foot_steps_player.h"
#include "gameplay/player_stats_controller.h"

namespace wendrimar {

using engine::Vector3;

namespace {

constexpr float kMovingSpeed = 0.05f;       // below this the body counts as standing
constexpr float kNoMoveInput = 0.001f;      // stick length that counts as released
constexpr float kStepForwardInput = 0.05f;  // forward input needed before a step is climbed
constexpr float kBobInput = 0.11f;          // stick length the head bob needs
constexpr float kSlopeNormalEpsilon = 1e-10f;
constexpr float kBodyTurnSeconds = 0.25f;
constexpr float kCameraTurnSeconds = 0.5f;
constexpr float kHitThrowMin = 7.5f;
constexpr float kHitThrowMax = 10.0f;

// Keys the settings pop-up saves the look sensitivities under, and its defaults.
constexpr const char* kPitchSensitivityKey = "last_Saved_X_Rot";
constexpr const char* kYawSensitivityKey = "last_Saved_Y_Rot";
constexpr float kDefaultPitchSensitivity = 75.0f;
constexpr float kDefaultYawSensitivity = 85.0f;

}  // namespace

PlayerMoveController* PlayerMoveController::Instance(engine::Application& app) {
    return engine::LiveInstance<PlayerMoveController>(app);
}

void PlayerMoveController::SetIsHeadBobingEnabled(bool enabled) {
    if (enabled || !fppCamera) return;
    Vector3 p = fppCamera->localPosition();
    fppCamera->SetLocalPosition({p.x, headBobDefaultCamY, p.z});
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void PlayerMoveController::Awake() {
    // A reloaded gameplay scene brings a fresh controller while the old handle is already stale;
    // a second live controller is left alone and simply not registered.
    engine::RegisterInstance(*this, engine::InstancePolicy::kFirstStays);
}

void PlayerMoveController::Start() {
    if (fppCamera) headBobDefaultCamY = fppCamera->localPosition().y;
    CheckGrounded();
    if (_stepRayLower) {
        // The upper step ray starts straight above the lower one, moving with the same parent.
        engine::GameObject& upper =
            App().CreateGameObject("Step Upper Raycaster", _stepRayLower->parent());
        upper.transform().SetLocalPosition(_stepRayLower->localPosition() +
                                           Vector3::up() * _stepHeight);
        stepRayUpper = engine::Ref<engine::Transform>(upper.transform());
    }
    capsuleCollider =
        engine::Ref<engine::CapsuleCollider>(gameObject().GetComponent<engine::CapsuleCollider>());
    UpdateInputSensitivityData();
}

void PlayerMoveController::Update() {
    if (canReadPlayerInputs) ReadInputs();
    CheckSlope();
    if (!playerRotationBlocked) RotateView();
    CheckGrounded();
    if (_isHeadBobEnabled && _characterRb && _characterRb->velocity().magnitude() >= kMovingSpeed)
        HeadBob();
}

void PlayerMoveController::FixedUpdate() {
    if (playerMovesBlocked) {
        _playerIsWalking = false;
        return;
    }
    MovePlayer();
    if (!_isOnSlope) StepClimb();
}

std::function<void()> PlayerMoveController::FindInvokable(std::string_view methodName) {
    static const engine::InvokeTable<PlayerMoveController> table{
        {"ReleasePlayerBlocks", &PlayerMoveController::ReleasePlayerBlocks},
    };
    return table.Bind(*this, methodName);
}

// ---------------------------------------------------------------------------------------------
// Operations the rest of the game calls

void PlayerMoveController::ForcePlayerOrientationTowardsATarget(Vector3 targetPos,
                                                                bool releaseBlocks,
                                                                float releaseTime) {
    TurnTowards({}, false, targetPos, releaseBlocks, releaseTime, kBodyTurnSeconds,
                kCameraTurnSeconds);
}

void PlayerMoveController::ForcePlayerOrientationTowardsATarget(engine::Transform& target,
                                                                bool releaseBlocks,
                                                                float releaseTime) {
    TurnTowards(engine::Ref<engine::Transform>(target), true, target.position(), releaseBlocks,
                releaseTime, kBodyTurnSeconds, kCameraTurnSeconds);
}

void PlayerMoveController::ForcePlayerOrientationTowardsATarget(engine::Transform& target,
                                                                bool releaseBlocks,
                                                                float releaseTime,
                                                                float tweenTime) {
    TurnTowards(engine::Ref<engine::Transform>(target), true, target.position(), releaseBlocks,
                releaseTime, tweenTime, tweenTime);
}

void PlayerMoveController::ReleasePlayerBlocks() {
    playerMovesBlocked = false;
    playerRotationBlocked = false;
}

void PlayerMoveController::JumpToTargetDestination(engine::Transform& destination,
                                                   float jumpDuration, bool releaseBlocks,
                                                   float releaseTime) {
    playerMovesBlocked = true;
    playerRotationBlocked = true;
    engine::Transform* body = BodyTransform();
    if (body == nullptr) return;
    if (_characterRb) _characterRb->SetIsKinematic(true);
    engine::Ref<PlayerMoveController> self(this);
    App()
        .tweens()
        .DOJump(*body, destination.position(), 1.0f, 1, jumpDuration, false)
        .OnComplete([self, releaseBlocks, releaseTime] {
            if (!self) return;
            if (self->_characterRb) self->_characterRb->SetIsKinematic(false);
            if (releaseBlocks) self->Invoke("ReleasePlayerBlocks", releaseTime);
        });
}

void PlayerMoveController::PlayerHitByMonsterTrainEffect(Vector3 hitDirection) {
    if (!_characterRb) return;
    engine::Random& random = App().random();
    float away = random.Range(kHitThrowMin, kHitThrowMax);
    float up = random.Range(kHitThrowMin, kHitThrowMax);
    _characterRb->AddForce(hitDirection * away + Vector3::up() * up,
                           engine::ForceMode::VelocityChange);
}

void PlayerMoveController::UpdateInputSensitivityData() {
    // The settings pop-up keeps the sensitivities as whole-number text; a value that does not
    // read as a number leaves the sensitivity as it was rather than taking the look away.
    engine::Preferences& prefs = App().prefs();
    std::string pitchText =
        prefs.GetString(kPitchSensitivityKey, engine::FormatWhole(kDefaultPitchSensitivity));
    std::string yawText =
        prefs.GetString(kYawSensitivityKey, engine::FormatWhole(kDefaultYawSensitivity));
    float value = 0.0f;
    if (engine::ParseFloat(pitchText, value)) _verticalRotationSensitivity = value;
    if (engine::ParseFloat(yawText, value)) _horizontalRotationSensitivity = value;
}

// ---------------------------------------------------------------------------------------------
// Frame steps

void PlayerMoveController::ReadInputs() {
    const engine::Input& input = App().input();
    sprintHeld = input.GetButton("Sprint");
    moveInputX = input.GetAxis("Horizontal");
    moveInputY = input.GetAxis("Vertical");
    lookInputX = input.GetAxis("Mouse X");
    lookInputY = input.GetAxis("Mouse Y");
    if (sprintHeld) {
        // The sprint button runs forward on its own: the stick's forward value no longer counts.
        moveInputY = 1.0f;
        _playerIsSprinting = !_playerStatsController || _playerStatsController->CanPlayerSprint();
    } else {
        _playerIsSprinting = false;
    }
}

void PlayerMoveController::CheckSlope() {
    if (!_stepRayLower) return;
    engine::RaycastHit hit;
    bool found = App().physics().Raycast(_stepRayLower->position(), Vector3::down(), hit,
                                         _slopeCheckRayLength, _groundLayers,
                                         engine::QueryTriggerInteraction::Ignore);
    _isOnSlope = found && (hit.normal - Vector3::up()).sqrMagnitude() >= kSlopeNormalEpsilon;
}

void PlayerMoveController::RotateView() {
    engine::Transform* body = BodyTransform();
    if (body == nullptr || !fppCamera) return;
    // The fixed step, not the frame time: the look pad reports per-frame deltas already.
    const float step = App().time().fixedDeltaTime;
    yawDelta = TurnWithinOneRound(_horizontalRotationSensitivity, lookInputX, step);
    pitchDelta = _verticalRotationSensitivity * lookInputY * step;
    float pitch = ClampPitch(-pitchDelta);
    float yaw = body->eulerAngles().y;
    fppCamera->SetLocalEulerAngles({pitch, 0.0f, 0.0f});
    body->SetEulerAngles({0.0f, yaw + yawDelta, 0.0f});
}

engine::Vector2 PlayerMoveController::LookInputFor(float yawDegrees, float pitchDegrees) const {
    const float step = App().time().fixedDeltaTime;
    // The settings allow a sensitivity of zero, which no input could overcome; a finite input
    // is asked for instead, as for a sensitivity of one.
    const float yawSensitivity = std::max(1.0f, _horizontalRotationSensitivity);
    const float pitchSensitivity = std::max(1.0f, _verticalRotationSensitivity);
    return {yawDegrees / (yawSensitivity * step), -pitchDegrees / (pitchSensitivity * step)};
}

float PlayerMoveController::TurnWithinOneRound(float sensitivity, float input, float step) {
    // Yaw has no limit, so a look step of any size is only its remainder past whole rounds. A
    // swipe whose product leaves the float range (an input of 1e38) is worked out in double,
    // where it fits, rather than turning the heading infinite and the body with it.
    const float turn = sensitivity * input * step;
    if (std::fabs(turn) < 360.0f) return turn;
    const double rest = std::fmod(static_cast<double>(sensitivity) * input * step, 360.0);
    return std::isfinite(rest) ? static_cast<float>(rest) : 0.0f;
}

float PlayerMoveController::ClampPitch(float delta) const {
    // The limits are tested on the signed pitch (negative looks up), so that a look step larger
    // than the distance to a limit, as a fast swipe gives, is clamped too instead of wrapping
    // round past the limit. For ordinary steps this is the same rotation as testing the angle
    // read back in [0, 360).
    float value = fppCamera->localEulerAngles().x;
    if (value > 180.0f) value -= 360.0f;
    // An infinite step ends at a limit below; a step that is no number at all turns nothing.
    if (!std::isnan(delta)) value += delta;
    if (value > _lowerCameraVerticalLimit)
        value = _lowerCameraVerticalLimit;
    else if (value < -_upperCameraVerticalLimit)
        value = -_upperCameraVerticalLimit;
    return value;
}

void PlayerMoveController::CheckGrounded() {
    engine::PhysicsWorld& physics = App().physics();
    for (const auto& origin : _groundRaysOrigins) {
        if (!origin) continue;
        _grounded = physics.Raycast(origin->position(), -origin->up(), _maxGroundCheckRayDistance,
                                    _groundLayers, engine::QueryTriggerInteraction::Ignore);
        if (_grounded) break;
    }
}

void PlayerMoveController::HeadBob() {
    if (!_grounded || !fppCamera) return;
    if (engine::Vector2(moveInputX, moveInputY).magnitude() < kBobInput) return;
    if (!_playerIsWalking && !_playerIsSprinting) return;
    headBobTimer += App().time().deltaTime * (_playerIsSprinting ? _sprintBobSpeed : _walkBobSpeed);
    if (headBobTimer >= 1.0f) headBobTimer = 0.0f;
    float amount = _playerIsSprinting ? _sprintBobAmount : _walkBobAmount;
    Vector3 p = fppCamera->localPosition();
    fppCamera->SetLocalPosition(
        {p.x, headBobDefaultCamY + _headBobCurve.Evaluate(headBobTimer) * amount, p.z});
}

// ---------------------------------------------------------------------------------------------
// Physics steps

void PlayerMoveController::MovePlayer() {
    if (!_characterRb) return;
    engine::Rigidbody& body = *_characterRb;
    const float speed = _playerIsSprinting ? _sprintSpeed : _moveSpeed;
    if (engine::Vector2(moveInputX, moveInputY).magnitude() <= kNoMoveInput) {
        // Stop dead once when the stick is let go, then leave the body to gravity.
        if (!haltedWithoutInput) {
            haltedWithoutInput = true;
            body.SetVelocity(Vector3::zero());
        }
        _playerIsWalking = false;
        return;
    }
    haltedWithoutInput = false;
    if (!_grounded) {
        // No steering in the air; and no footstep keeps sounding over the fall.
        if (_footStepsPlayer) _footStepsPlayer->StopFootStepsSound();
        return;
    }
    const Vector3 velocity = body.velocity();
    _playerIsWalking = velocity.magnitude() >= kMovingSpeed;
    const engine::Transform& bodyTransform = body.transform();
    Vector3 direction = bodyTransform.right() * moveInputX + bodyTransform.forward() * moveInputY;
    direction = direction.normalized();
    // One impulse that makes the whole velocity, vertical part included, what the stick asks:
    // diagonal input is never faster than straight input.
    body.AddForce((direction * speed - velocity) * body.mass(), engine::ForceMode::Impulse);
}

void PlayerMoveController::StepClimb() {
    if (std::fabs(moveInputY) < kStepForwardInput || !_stepRayLower || !stepRayUpper) {
        // Strafing alone never climbs.
        _playerIsClimbingStep = false;
        return;
    }
    const Vector3 local = Vector3(moveInputX, 0.0f, moveInputY).normalized();
    const Vector3 origin = _stepRayLower->position();
    // Straight ahead first, then 45 degrees to the right, then to the left.
    const Vector3 candidates[] = {
        local,
        engine::Quaternion::Euler(0.0f, 45.0f, 0.0f) * local,
        engine::Quaternion::Euler(0.0f, -45.0f, 0.0f) * local,
    };
    for (const Vector3& candidate : candidates) {
        const Vector3 direction = _stepRayLower->TransformDirection(candidate);
        if (!CastStepRay(origin, direction, _lowerRayDistance, true)) continue;
        // Something at the feet: a step if the upper ray passes over it, else a wall.
        bool wall = CastStepRay(stepRayUpper->position(), direction, _upperRayDistance, false);
        _playerIsClimbingStep = !wall;
        if (_playerIsClimbingStep) StepUp();
        return;
    }
    _playerIsClimbingStep = false;
}

bool PlayerMoveController::CastStepRay(Vector3 origin, Vector3 direction, float distance,
                                       bool lower) const {
    engine::Application& app = App();
    bool hit = app.physics().Raycast(origin, direction, distance, _stairsLayers,
                                     engine::QueryTriggerInteraction::Ignore);
    if (_showStepsCheckRays)
        app.debugDraw().DrawRay(
            origin, direction * distance,
            lower ? engine::DebugDraw::Color::green() : engine::DebugDraw::Color::red());
    return hit;
}

void PlayerMoveController::StepUp() {
    engine::Rigidbody& body = *_characterRb;
    // velocity() is still the velocity this physics step began with, so this impulse and the
    // move impulse of the same step both start from it and land together.
    const Vector3 rise(0.0f, _stepSmooth / App().time().fixedDeltaTime, 0.0f);
    body.AddForce((rise - body.velocity()) * body.mass(), engine::ForceMode::Impulse);
}

// ---------------------------------------------------------------------------------------------
// Helpers

void PlayerMoveController::TurnTowards(engine::Ref<engine::Transform> target, bool followsTarget,
                                       Vector3 point, bool releaseBlocks, float releaseTime,
                                       float bodyTurnTime, float cameraTurnTime) {
    playerMovesBlocked = true;
    playerRotationBlocked = true;
    engine::Transform* body = BodyTransform();
    if (body == nullptr) return;
    engine::Ref<PlayerMoveController> self(this);
    App()
        .tweens()
        .DOLookAt(*body, point, bodyTurnTime, engine::AxisConstraint::Y)
        .OnComplete(
            [self, target, followsTarget, point, releaseBlocks, releaseTime, cameraTurnTime] {
                if (!self) return;
                auto release = [self, releaseBlocks, releaseTime] {
                    if (self && releaseBlocks) self->Invoke("ReleasePlayerBlocks", releaseTime);
                };
                // A target that left meanwhile no longer has a position to look at; the player is
                // still freed as promised.
                if (!self->fppCamera || (followsTarget && !target)) {
                    release();
                    return;
                }
                Vector3 look = followsTarget ? target->position() : point;
                self->App()
                    .tweens()
                    .DOLookAt(*self->fppCamera, look, cameraTurnTime, engine::AxisConstraint::None)
                    .OnComplete(release);
            });
}

engine::Transform* PlayerMoveController::BodyTransform() const {
    return _characterRb ? &_characterRb->transform() : nullptr;
}

}  // namespace wendrimar
