/*
 * Drives a monster that runs at the player until it is stopped, and plays out the catch. A chase
 * routine puts a destination marker on the player every frame while the agent is allowed to move.
 * Two kinds of contact lead to the same catch: a collision with the player's own body, and an
 * overlap with a closet that holds him. The catch routine ends the chase first, then locks and
 * turns the player, plays the kill feedback and asks for the game-over screen.
 */
#include "monsters/eyes_monster_ai_controller.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/scene/animator.h"
#include "engine/scene/feedback_player.h"
#include "engine/time/scheduler.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/player_move_controller.h"
#include "interaction/hide_in_closet_controller.h"
#include "shared/mobile_rig_btns_refs.h"

namespace wendrimar {

bool EyesMonsterAIController::IsChasing() const {
    // Asked of the scheduler instead of kept as a flag, so stopping the routine is enough to make
    // this false.
    return App().scheduler().IsRunning(chaseRoutineHandle);
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void EyesMonsterAIController::Start() {
    if (PlayerMoveController* player = PlayerMoveController::Instance(App())) {
        playerMoveController = engine::Ref<PlayerMoveController>(player);
        playerTR = engine::Ref<engine::Transform>(player->transform());
    }
}

void EyesMonsterAIController::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject();
    if (other == nullptr || !other->CompareTag(_playerTag)) return;
    CatchPlayer();
}

// Every step of the overlap, not only its first: the player may hide in a closet the monster
// already stands against.
void EyesMonsterAIController::OnTriggerEnter(engine::Collider& other) {
    TouchThroughACloset(other);
}

void EyesMonsterAIController::OnTriggerStay(engine::Collider& other) {
    TouchThroughACloset(other);
}

// ---------------------------------------------------------------------------------------------
// The run manager's calls

void EyesMonsterAIController::StartChasingPlayer() {
    if (GameplayManager* manager = GameplayManager::Instance(App()))
        manager->SetCurrentlyAdsAreAllowed(false);
    // TouchThroughACloset ignores overlaps while this collider is disabled, so a monster staged
    // with it off cannot catch through a closet before the chase.
    if (engine::Collider* body = _monsterCollider.Get()) body->SetEnabled(true);
    if (engine::NavMeshAgent* agent = _navAgentController.Get()) agent->SetEnabled(true);
    chaseRoutineHandle = StartCoroutine(EyesChaseRoutine());
}

void EyesMonsterAIController::StopChasingPlayer() {
    if (GameplayManager* manager = GameplayManager::Instance(App()))
        manager->SetCurrentlyAdsAreAllowed(true);
    if (engine::NavMeshAgent* agent = _navAgentController.Get()) {
        agent->SetSlowdownTime(kStopSlowdownSeconds);
        agent->SetCanMove(false);
    }
    StopCoroutine(chaseRoutineHandle);
    SetRunAnimation(false);
}

void EyesMonsterAIController::SetAnimationToRun() {
    // Changes only the animation. The agent and the chase routine are left alone, so the run can
    // be shown without a chase.
    SetRunAnimation(true);
}

// ---------------------------------------------------------------------------------------------
// Routines

engine::Routine EyesMonsterAIController::EyesChaseRoutine() {
    if (engine::NavMeshAgent* agent = _navAgentController.Get()) agent->SetSlowdownTime(0.0f);
    // Placed before the agent may move, so that its first step does not head for the marker's old
    // position.
    MoveDestinationToPlayer();
    if (engine::NavMeshAgent* agent = _navAgentController.Get()) agent->SetCanMove(true);
    SetRunAnimation(true);
    // The chase has no end of its own: the run manager stops it.
    while (true) {
        MoveDestinationToPlayer();
        co_await engine::NextFrame();
    }
}

engine::Routine EyesMonsterAIController::EyesCatchRoutine() {
    // Comes first so that the agent is halted and the marker no longer follows the player during
    // the scene below. It also allows ads again.
    StopChasingPlayer();
    PlayerMoveController* player = playerMoveController.Get();
    if (player != nullptr) {
        player->SetPlayerMovesBlocked(true);
        player->SetPlayerRotationBlocked(true);
    }
    if (MobileRigBtnsRefs* rig = _mobileRigBtnsRefs.Get())
        rig->DeactivateMobileRigUIForAWhile(kHideTouchUiSeconds);
    StopEscapeMusic();
    // The monster turns before the player does, so a face point carried by the monster is already
    // in its final place when the view is aimed at it.
    if (engine::Transform* target = playerTR.Get()) transform().LookAt(target->position());
    if (player != nullptr)
        if (engine::Transform* face = _lookAtEyesMonsterTR.Get())
            player->ForcePlayerOrientationTowardsATarget(*face, false, 0.0f);
    // The feedback comes 1 s after the catch and the game-over screen 3 s later. The touch
    // controls are hidden for 75 s, well past both.
    co_await engine::WaitForSeconds(kCatchToFeedback);

    PlayKillPlayerFeedback();
    co_await engine::WaitForSeconds(kFeedbackToGameOver);

    if (GameplayManager* manager = GameplayManager::Instance(App())) manager->ShowPlayerGameOverUI();
}

// ---------------------------------------------------------------------------------------------
// Private steps

void EyesMonsterAIController::TouchThroughACloset(engine::Collider& other) {
    const engine::Collider* body = _monsterCollider.Get();
    if (playerCaught || body == nullptr || !body->enabled()) return;
    const auto* closet = other.gameObject().GetComponentInParent<HideInClosetController>();
    if (closet != nullptr && closet->HoldsThePlayer()) CatchPlayer();
}

void EyesMonsterAIController::CatchPlayer() {
    if (playerCaught) return;
    // Nothing in this class clears the flag. A collision and an overlap may both report the same
    // touch, and only the first starts the routine.
    playerCaught = true;
    StartCoroutine(EyesCatchRoutine());
}

void EyesMonsterAIController::MoveDestinationToPlayer() {
    engine::Transform* marker = _aiDestinationTR.Get();
    engine::Transform* target = playerTR.Get();
    if (marker != nullptr && target != nullptr) marker->SetPosition(target->position());
}

void EyesMonsterAIController::SetRunAnimation(bool run) {
    if (engine::Animator* animator = _monsterAnimator.Get()) animator->SetBool(kRunParameter, run);
}

void EyesMonsterAIController::PlayKillPlayerFeedback() {
    if (engine::FeedbackPlayer* feedback = _killPlayerFeedback.Get()) feedback->Play();
}

void EyesMonsterAIController::StopEscapeMusic() {
    if (GameplayManager* manager = GameplayManager::Instance(App()))
        manager->ControlEscapeMusic(false, false, false, 0.21f);
}

}  // namespace wendrimar
