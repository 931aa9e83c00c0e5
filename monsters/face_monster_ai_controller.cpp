/*
 * Runs a monster that patrols a library, spots the player, chases, gives up and catches.
 * ControlFaceMonsterState is the switch: CHASE_PLAYER and PATROLING each start a routine that
 * itself stops the other one, and NONE stops both. While patrolling, a trigger or a ray can spot
 * the player; a short turn follows, then the chase. The chase lasts until the player is in a safe
 * closet, and after a pause the patrol resumes. A catch sets playerCaught, after which only NONE
 * is accepted. The routines steer by moving one destination marker.
 */
#include "monsters/face_monster_ai_controller.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/maths/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/raycast_hit.h"
#include "engine/scene/animator.h"
#include "engine/scene/feedback_player.h"
#include "engine/scene/head_aim_constraint.h"
#include "engine/time/scheduler.h"
#include "engine/time/tween_manager.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/player_move_controller.h"
#include "gameplay/room_manager.h"
#include "interaction/hide_in_closet_controller.h"
#include "shared/mobile_rig_btns_refs.h"

namespace wendrimar {

bool FaceMonsterAIController::IsLosePauseUnderWay() const {
    return App().scheduler().IsRunning(loseRoutineHandle);
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void FaceMonsterAIController::Start() {
    if (PlayerMoveController* player = PlayerMoveController::Instance(App())) {
        playerMoveController = engine::Ref<PlayerMoveController>(player);
        playerTR = engine::Ref<engine::Transform>(player->transform());
    }
    // The agent is tied to the marker once, here. Later steps only move the marker and do not hand
    // the agent a point.
    if (engine::NavMeshAgent* agent = _navAgentController.Get())
        agent->SetDestinationMarker(_aiDestinationTR);
}

void FaceMonsterAIController::OnTriggerEnter(engine::Collider& other) {
    if (CanSpot(other.gameObject())) SpotPlayer();
}

void FaceMonsterAIController::OnCollisionEnter(const engine::Collision& collision) {
    const engine::GameObject* other = collision.gameObject();
    if (other == nullptr || !other->CompareTag(_playerTag)) return;
    // A touch outside the library, or while the player is in a safe closet, does nothing and is
    // not remembered.
    if (playerCaught || !IsPlayerInsideLibrary() || IsPlayerHidingInSafeCloset()) return;
    // Only one catch: whatever was under way (a turn towards the player, a lose pause) ends
    // here instead of chasing or patrolling over the player's death.
    playerCaught = true;
    StopRoutine(spottedRoutineHandle);
    StopRoutine(loseRoutineHandle);
    StopRoutine(rayRoutineHandle);
    SetHeadAimWeight(1.0f);
    // NONE still passes the playerCaught test. If the monster was in its lose pause, the state is
    // already NONE and the call returns early, because the switch at the start of the pause did
    // this clean-up.
    ControlFaceMonsterState(FaceMonsterState::NONE);
    catchRoutineHandle = StartCoroutine(CatchPlayerRoutine());
}

// ---------------------------------------------------------------------------------------------
// Public handlers

void FaceMonsterAIController::ControlFaceMonsterState(FaceMonsterState newState) {
    // Comes before both early returns, so even a refused or repeated state switches a disabled
    // agent on.
    if (engine::NavMeshAgent* agent = _navAgentController.Get(); agent && !agent->enabled())
        agent->SetEnabled(true);
    if (playerCaught && newState != FaceMonsterState::NONE) return;
    if (newState == currentState) return;
    // Stored before the routine starts: the patrol launches the rays, and CanSpot accepts a
    // sighting only when this already reads PATROLING.
    currentState = newState;
    GameplayManager* run = Run();
    switch (newState) {
        case FaceMonsterState::CHASE_PLAYER:
            if (run) run->SetCurrentlyAdsAreAllowed(false);
            chaseRoutineHandle = StartCoroutine(ChaseRoutine());
            break;
        case FaceMonsterState::PATROLING:
            if (run) run->SetCurrentlyAdsAreAllowed(true);
            patrolRoutineHandle = StartCoroutine(FacePatrolRoutine());
            break;
        case FaceMonsterState::NONE:
            // The ray routine is not stopped here. It may go on casting, but CanSpot refuses a
            // sighting outside PATROLING, and the next patrol or chase stops it.
            StopRoutine(chaseRoutineHandle);
            StopRoutine(patrolRoutineHandle);
            if (engine::NavMeshAgent* agent = _navAgentController.Get()) {
                agent->SetCanMove(false);
                agent->SetSlowdownTime(0.5f);
            }
            SetGiantFootstepsLoud(false);
            SetAnimState(FaceMonsterAnimState::IDLE);
            playerSpotted = false;
            if (run) run->SetCurrentlyAdsAreAllowed(true);
            break;
    }
}

void FaceMonsterAIController::OnFaceMonsterGiantFootStep(bool isRightFoot) {
    if (!_foostepsEffectIsOn) return;
    const auto& sfx = isRightFoot ? _rightGiantFootstepSfxPlayer : _lefttGiantFootstepSfxPlayer;
    const auto& feedback = isRightFoot ? _rightFootstepFeedback : _lefttFootstepFeedback;
    if (engine::AudioSource* source = sfx.Get()) source->Play();
    if (engine::FeedbackPlayer* player = feedback.Get()) player->Play();
}

// ---------------------------------------------------------------------------------------------
// Steps

void FaceMonsterAIController::SetAnimState(FaceMonsterAnimState state) {
    static constexpr const char* kBools[] = {"IDLE", "WALK", "RUN"};
    // The state's number is the index into kBools, so the enumerators must stay 0, 1 and 2 in the
    // order IDLE, WALK, RUN. Other values leave the animator alone.
    const int chosen = static_cast<int>(state);
    if (chosen < 0 || chosen > 2) return;
    engine::Animator* animator = _monsterAnimator.Get();
    if (animator == nullptr) return;
    // The others are cleared first, so this method does not make two of them true at once.
    for (int i = 0; i < 3; ++i)
        if (i != chosen) animator->SetBool(kBools[i], false);
    animator->SetBool(kBools[chosen], true);
}

void FaceMonsterAIController::SetGiantFootstepsLoud(bool loud) {
    for (const auto& sfx : {_rightGiantFootstepSfxPlayer, _lefttGiantFootstepSfxPlayer}) {
        engine::AudioSource* source = sfx.Get();
        if (source == nullptr) continue;
        source->SetVolume(loud ? 1.0f : 0.8f);
        source->SetSpatialBlend(loud ? 0.9f : 1.0f);
    }
}

bool FaceMonsterAIController::IsPlayerHidingInSafeCloset() {
    for (const auto& closet : _safeHidingClosets) {
        if (HideInClosetController* c = closet.Get(); c && c->IsPlayerInsideCloset()) {
            // ChaseRoutine relies on this side effect: once the answer is true, it walks to the
            // closet stored here. A false answer leaves the last closet in place.
            hidingCloset = closet;
            return true;
        }
    }
    return false;
}

bool FaceMonsterAIController::CanSpot(const engine::GameObject& other) {
    // The state stays PATROLING during the turn that follows a sighting. playerSpotted covers that
    // time, so a second sighting does not start a second turn.
    return other.CompareTag(_playerTag) && IsPlayerInsideLibrary() && !IsPlayerHidingInSafeCloset() &&
           currentState == FaceMonsterState::PATROLING && !playerSpotted;
}

void FaceMonsterAIController::SpotPlayer() {
    playerSpotted = true;
    spottedRoutineHandle = StartCoroutine(PlayerSpottedRoutine());
}

// ---------------------------------------------------------------------------------------------
// Routines

engine::Routine FaceMonsterAIController::RayDetectionRoutine() {
    engine::PhysicsWorld& physics = App().physics();
    while (true) {
        for (const auto& ray : _localRaysTransforms) {
            const engine::Transform* origin = ray.Get();
            if (origin == nullptr) continue;
            // A zero axis gives a zero direction, which hits nothing.
            const engine::Vector3 direction = origin->forward().normalized();
            engine::RaycastHit hit;
            // A miss, or a hit on something that cannot be spotted, only passes on to the next
            // origin. The whole list is cast again each frame until the player is spotted.
            if (!physics.Raycast(origin->position(), direction, hit, _maxRaycastingDistance,
                                 _raycastingLayers))
                continue;
            if (hit.gameObject() != nullptr && CanSpot(*hit.gameObject())) {
                // The spotted routine stops this one; it must not cast again.
                SpotPlayer();
                co_return;
            }
        }
        co_await engine::NextFrame();
    }
}

engine::Routine FaceMonsterAIController::PlayerSpottedRoutine() {
    // A sighting through the trigger arrives while the rays are still being cast, so they are
    // ended here.
    StopRoutine(rayRoutineHandle);
    // The turn aims at where the head is now and does not follow a player who moves during it. It
    // is limited to the Y axis, so the monster does not tilt.
    if (PlayerMoveController* player = playerMoveController.Get())
        if (engine::Transform* head = player->PlayerHeadTargetForEnemies().Get())
            App().tweens()
                .DOLookAt(transform(), head->position(), kSpottedTurnSeconds, engine::AxisConstraint::Y)
                .SetEase(engine::Ease::Linear);
    if (engine::AudioSource* cry = _playerDetectedSfxPlayer.Get()) cry->Play();
    co_await engine::WaitForSeconds(kSpottedTurnSeconds);
    ControlFaceMonsterState(FaceMonsterState::CHASE_PLAYER);
}

engine::Routine FaceMonsterAIController::FacePatrolRoutine() {
    // This counts on the body running inside StartCoroutine up to its first wait, before the
    // caller stores the new handle. The handle then still names an earlier patrol; if it named
    // this one, the routine would stop itself.
    StopRoutine(patrolRoutineHandle);
    StopRoutine(chaseRoutineHandle);
    StopRoutine(rayRoutineHandle);
    rayRoutineHandle = StartCoroutine(RayDetectionRoutine());

    SetAgentMoving(true, _monsterWalkingSpeed, 0.5f);
    playerSpotted = false;
    SetHeadAimWeight(0.0f);
    if (GameplayManager* run = Run()) run->ControlLibraryBgMusicSfx(true);
    SetGiantFootstepsLoud(false);

    const int count = static_cast<int>(_patrolingPoints.size());
    if (count < 2) {
        // Two points are needed to go anywhere: with fewer the draw below would never end.
        if (!warnedFewPatrolPoints) {
            warnedFewPatrolPoints = true;
            App().log().Warning(gameObject().Path() + ": " + std::to_string(count) +
                                " patrol point(s), at least two are needed; the monster stands");
        }
        SetAnimState(FaceMonsterAnimState::IDLE);
        co_return;
    }
    engine::Random& random = App().random();
    // The draws are used as indices, so the upper bound must be exclusive. With 3 points, draws of
    // 1 and 1 are repeated until next is 0 or 2. If it becomes 2, previous becomes 2 as well,
    // which forces a new draw of 0 or 1 for the following leg.
    int previous = random.Range(0, count);
    int next = random.Range(0, count);
    while (true) {
        while (next == previous) next = random.Range(0, count);
        previous = next;
        if (const engine::Transform* point = _patrolingPoints[static_cast<std::size_t>(next)].Get())
            MoveDestinationTo(*point);
        SetAnimState(FaceMonsterAnimState::WALK);
        // Arrival is not tested until this wait is over, so an answer that still belongs to the
        // last destination has time to be replaced.
        co_await engine::WaitForSeconds(kPatrolWalkOffSeconds);
        while (!Arrived(kPatrolArrivalDistance)) {
            co_await engine::NextFrame();
        }
        SetAnimState(FaceMonsterAnimState::IDLE);
        const float pause = random.Range(minPatrolPause, maxPatrolPause);
        co_await engine::WaitForSeconds(pause);
    }
}

engine::Routine FaceMonsterAIController::ChaseRoutine() {
    StopRoutine(chaseRoutineHandle);
    StopRoutine(rayRoutineHandle);
    // The switch to CHASE_PLAYER does not stop the patrol itself. A patrol left running would move
    // the same marker and change the animation during the chase.
    StopRoutine(patrolRoutineHandle);
    SetAgentMoving(true, _monsterRunningSpeed, 0.0f);
    SetHeadAimWeight(1.0f);
    SetAnimState(FaceMonsterAnimState::RUN);
    SetGiantFootstepsLoud(true);
    if (GameplayManager* run = Run()) {
        run->ControlLibraryBgMusicSfx(false);
        run->ControlEscapeMusic(true, true, true, kEscapeMusicChaseVolume);
    }

    // The test also stores the closet used below. It runs once per retarget, so hiding is noticed
    // up to kChaseRetargetSeconds late.
    while (!IsPlayerHidingInSafeCloset()) {
        if (const engine::Transform* player = playerTR.Get()) MoveDestinationTo(*player);
        co_await engine::WaitForSeconds(kChaseRetargetSeconds);
    }
    if (engine::NavMeshAgent* agent = _navAgentController.Get()) agent->SetSlowdownTime(0.5f);
    // Without a closet or a front point the marker stays at the player's last followed position,
    // and the monster gives up there.
    if (HideInClosetController* closet = hidingCloset.Get())
        if (const engine::Transform* front = closet->InFrontOfClosetTR().Get()) MoveDestinationTo(*front);
    co_await engine::WaitForSeconds(kClosetWalkOffSeconds);
    // The player may leave the closet meanwhile: the monster gives up all the same.
    while (!Arrived(kChaseArrivalDistance)) {
        co_await engine::NextFrame();
    }
    loseRoutineHandle = StartCoroutine(LosePlayerRoutine());
}

engine::Routine FaceMonsterAIController::LosePlayerRoutine() {
    // NONE stops the chase that started this routine; it never resumes.
    ControlFaceMonsterState(FaceMonsterState::NONE);
    if (GameplayManager* run = Run()) run->ControlEscapeMusic(false, true, false, kEscapeMusicDefaultVolume);
    // During the pause the state is NONE, so the player cannot be spotted. He can still be caught
    // by touch, and OnCollisionEnter then stops this routine before it returns to the patrol.
    const float pause = App().random().Range(kMinLosePause, kMaxLosePause);
    co_await engine::WaitForSeconds(pause);
    ControlFaceMonsterState(FaceMonsterState::PATROLING);
}

engine::Routine FaceMonsterAIController::CatchPlayerRoutine() {
    PlayerMoveController* player = playerMoveController.Get();
    if (player != nullptr) {
        player->SetPlayerMovesBlocked(true);
        player->SetPlayerRotationBlocked(true);
    }
    if (MobileRigBtnsRefs* rig = MobileRigBtnsRefs::Instance(App()))
        rig->DeactivateMobileRigUIForAWhile(kCatchHideTouchUiSeconds);
    if (GameplayManager* run = Run()) run->ControlEscapeMusic(false, false, false, kEscapeMusicDefaultVolume);
    if (const engine::Transform* target = playerTR.Get()) transform().LookAt(target->position());
    if (player != nullptr)
        if (engine::Transform* face = _lookAtEyesMonsterTR.Get())
            player->ForcePlayerOrientationTowardsATarget(*face, false, 0.0f);
    // Counted from the catch, the feedback plays at 1 s, the camera starts moving at 2 s and the
    // game-over screen comes at 4 s, about 1 s after the camera has arrived.
    co_await engine::WaitForSeconds(1.0);

    if (engine::FeedbackPlayer* feedback = _playerCatchedFeedback.Get()) feedback->Play();
    co_await engine::WaitForSeconds(1.0);

    // The camera closes three quarters of the way in on the face.
    player = playerMoveController.Get();
    engine::Transform* camera = player ? player->FppCameraTR().Get() : nullptr;
    const engine::Transform* face = _lookAtEyesMonsterTR.Get();
    if (camera != nullptr && face != nullptr) {
        const engine::Vector3 toFace = face->position() - camera->position();
        const float distance = toFace.magnitude();
        // From 2 units away the camera moves 1.5 and stops 0.5 short of the face. When the two
        // points almost coincide, the division is skipped and the zero direction leaves the camera
        // in place.
        const engine::Vector3 direction = distance > 0.00001f ? toFace / distance : engine::Vector3{};
        App().tweens()
            .DOMove(*camera, camera->position() + direction * (0.75f * distance), 1.0f)
            .SetEase(engine::Ease::Linear);
    }
    co_await engine::WaitForSeconds(2.0);

    if (GameplayManager* run = Run()) run->ShowPlayerGameOverUI();
}

// ---------------------------------------------------------------------------------------------
// Private steps

bool FaceMonsterAIController::Arrived(float distance) const {
    const engine::NavMeshAgent* agent = _navAgentController.Get();
    // Without an agent the answer is yes, so the waiting loops of the patrol and the chase end
    // instead of running for ever.
    if (agent == nullptr) return true;
    return agent->remainingDistance() < distance || agent->reachedDestination() ||
           agent->reachedEndOfPath();
}

void FaceMonsterAIController::SetHeadAimWeight(float weight) {
    if (engine::HeadAimConstraint* aim = _headAimIkConstraint.Get()) aim->SetWeight(weight);
}

void FaceMonsterAIController::SetAgentMoving(bool canMove, float speed, float slowdownTime) {
    engine::NavMeshAgent* agent = _navAgentController.Get();
    if (agent == nullptr) return;
    agent->SetCanMove(canMove);
    agent->SetSpeed(speed);
    agent->SetSlowdownTime(slowdownTime);
}

void FaceMonsterAIController::MoveDestinationTo(const engine::Transform& target) {
    if (engine::Transform* marker = _aiDestinationTR.Get()) marker->SetPosition(target.position());
}

bool FaceMonsterAIController::IsPlayerInsideLibrary() const {
    const RoomManager* room = _libraryRoomManager.Get();
    // With no room set the answer is no, and the monster then neither spots nor catches the
    // player.
    return room != nullptr && room->IsPlayerInsideRoom();
}

GameplayManager* FaceMonsterAIController::Run() const { return GameplayManager::Instance(App()); }

void FaceMonsterAIController::StopRoutine(engine::RoutineHandle& handle) {
    // The handle is kept, as the game keeps it: stopping it again is harmless.
    StopCoroutine(handle);
}

}  // namespace wendrimar
