/*
 * Runs a ghost through two phases, a looping patrol and a single hunt, each a coroutine that moves
 * the transform with tweens. Contact with the player in the trigger volume passes a chain of
 * checks, sets huntStarted and launches the hunt, which first halts the patrol's tween and routine
 * so that nothing else moves the ghost. Both phases keep their flight in patrolTween. During the
 * attack flight a per-frame callback keeps the player turned to the ghost and times the feedback,
 * and the routine ends by asking the run manager for the game over.
 */
#include "monsters/hunting_ghost_controller.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/maths/random.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"
#include "engine/physics/collider.h"
#include "engine/scene/animator.h"
#include "engine/scene/feedback_player.h"
#include "engine/time/scheduler.h"
#include "engine/time/tween_manager.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/player_move_controller.h"
#include "gameplay/room_manager.h"
#include "shared/mobile_rig_btns_refs.h"

namespace wendrimar {

namespace {
// Has to outlast the hunt, whose fixed waits add up to 2.5 seconds (1 + 0.5 + 0.4 + 0.6) before
// the flight is counted.
constexpr float kHideTouchUiSeconds = 100.0f;
constexpr float kMeleeWindUp = 0.4f;
constexpr float kStrikeToGameOver = 0.6f;
constexpr float kDetectionPause = 1.0f;
}  // namespace

// Asks the scheduler, not _isPatroling: that flag stays true after a hunt has stopped the patrol
// routine.
bool HuntingGhostController::IsPatrolling() const {
    return App().scheduler().IsRunning(patrolRoutineHandle);
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void HuntingGhostController::Start() {
    // A negative index turns into a huge unsigned value, so the one bounds check below rejects it
    // too.
    const auto index = static_cast<std::size_t>(patrolIndex);
    if (index < _ghostPatrolingPoints.size())
        if (engine::Transform* point = _ghostPatrolingPoints[index].Get())
            transform().SetPosition(point->position());
    if (_isPatroling) patrolRoutineHandle = StartCoroutine(PatrolRoutine());
}

// Runs repeatedly while the contact lasts, so a player refused now, say because of the wand's
// protection, is hunted as soon as the checks pass.
void HuntingGhostController::OnTriggerStay(engine::Collider& other) {
    if (!other.gameObject().CompareTag(_playerTag)) return;
    if (PlayerIsProtected()) return;
    RoomManager* room = _patrolingRoomManager.Get();
    if (room == nullptr || !room->IsPlayerInsideRoom()) return;
    if (huntStarted) return;
    // A ghost switched off cannot start its hunt; it must not spend it either.
    if (!gameObject().activeInHierarchy()) return;
    // Set before the routine starts, so the next contact callback cannot launch a second hunt;
    // nothing here clears it again.
    huntStarted = true;
    StartCoroutine(HuntRoutine());
}

// ---------------------------------------------------------------------------------------------
// Scene events

void HuntingGhostController::StartPatroling() {
    // Mended: a second patrol loop would fly the ghost on through its own hunt.
    if (huntStarted || IsPatrolling()) return;
    patrolRoutineHandle = StartCoroutine(PatrolRoutine());
}

// ---------------------------------------------------------------------------------------------
// Routines

engine::Routine HuntingGhostController::PatrolRoutine() {
    // Needed when StartPatroling begins a patrol on a ghost whose scene value was false, or the
    // loop would end at once.
    _isPatroling = true;
    while (_isPatroling) {
        SetAnimatorBool("Fly Forward", false);
        const float rest = App().random().Range(kMinPatrolRest, kMaxPatrolRest);
        co_await engine::WaitForSeconds(rest);
        // Placed after the rest, so that a ghost without points still waits on each pass and does
        // not spin without yielding.
        if (_ghostPatrolingPoints.empty()) continue;
        // Advancing comes before the flight because Start has already put the ghost on the current
        // point. With three points, index 2 becomes 3 and wraps to 0.
        patrolIndex += 1;
        if (patrolIndex >= static_cast<int>(_ghostPatrolingPoints.size())) patrolIndex = 0;
        engine::Transform* point = _ghostPatrolingPoints[static_cast<std::size_t>(patrolIndex)].Get();
        if (point == nullptr) continue;
        const engine::Vector3 target = point->position();
        transform().LookAt(target);
        SetAnimatorBool("Fly Forward", true);
        const float distance = engine::Vector3::Distance(transform().position(), target);
        const float duration = _ghostPatrolingSpeed > 0.0f ? distance / _ghostPatrolingSpeed : 0.0f;
        // Kept in the member so that HuntRoutine can kill a leg in mid-flight.
        patrolTween = App().tweens().DOMove(transform(), target, duration).SetEase(engine::Ease::Linear);
        co_await patrolTween.WaitForCompletion();
    }
}

engine::Routine HuntingGhostController::HuntRoutine() {
    FadeBgMusicOut();
    // The tween manager moves the ghost independently of the patrol routine, so both the tween and
    // the routine have to be stopped.
    patrolTween.Kill(false);
    StopCoroutine(patrolRoutineHandle);
    // Must be filled before TurnPlayerTowardsGhost, which does nothing without it.
    _playerMoveController = engine::Ref<PlayerMoveController>(PlayerMoveController::Instance(App()));
    if (PlayerMoveController* player = _playerMoveController.Get())
        transform().LookAt(player->transform().position());
    TurnPlayerTowardsGhost();
    if (MobileRigBtnsRefs* rig = MobileRigBtnsRefs::Instance(App()))
        rig->DeactivateMobileRigUIForAWhile(kHideTouchUiSeconds);
    if (engine::AudioSource* detected = _detectedPlayerSfxPlayer.Get()) detected->Play();
    co_await engine::WaitForSeconds(kDetectionPause);

    engine::Tween rise = App().tweens()
                             .DOLocalMoveY(transform(), kHuntHeight, kRiseSeconds)
                             .SetEase(engine::Ease::Linear);
    co_await rise.WaitForCompletion();

    // Drops the tilt left by LookAt and keeps the heading, so the ghost attacks upright.
    transform().SetEulerAngles({0.0f, transform().eulerAngles().y, 0.0f});
    // Both positions are read after the pause and the rise, and the flight's end is fixed from
    // them once. Without a player the target stays the ghost's own position and the flight has no
    // length.
    const engine::Vector3 ghost = transform().position();
    engine::Vector3 player = ghost;
    if (PlayerMoveController* controller = _playerMoveController.Get())
        player = controller->transform().position();
    // The height difference is left out, so the ghost keeps its attack height throughout the
    // flight.
    engine::Vector3 direction{player.x - ghost.x, 0.0f, player.z - ghost.z};
    direction = direction.magnitude() > 1e-5f ? direction.normalized() : engine::Vector3{};
    // Mended: a player already within reach is struck where the ghost is, not fled from.
    const float reach = std::max(0.0f, engine::Vector3::Distance(player, ghost) - kStrikeReach);
    // At equal heights and 5 units apart, reach is 5 - 1.25 = 3.75, flown at 3.25 in about 1.15
    // seconds.
    _nextGhostPos = ghost + direction * reach;
    _ghostHuntingSpeed = 3.25f;

    SetAnimatorBool("Fly Forward", true);
    // The callbacks hold a Ref and look it up on each call, so they do nothing once the ghost is
    // gone.
    engine::Ref<HuntingGhostController> self(*this);
    const float flight = engine::Vector3::Distance(ghost, _nextGhostPos) / _ghostHuntingSpeed;
    patrolTween = App().tweens()
                      .DOMove(transform(), _nextGhostPos, flight)
                      .SetEase(engine::Ease::Linear)
                      .OnUpdate([self] {
                          if (HuntingGhostController* hunter = self.Get()) hunter->OnAttackFlightUpdate();
                      })
                      .OnComplete([self] {
                          if (HuntingGhostController* hunter = self.Get())
                              hunter->SetAnimatorBool("Fly Forward", false);
                      });
    co_await patrolTween.WaitForCompletion();

    SetAnimatorBool("Melee Attack", true);
    co_await engine::WaitForSeconds(kMeleeWindUp);
    if (engine::AudioSource* strike = _pawningPlayerSfx.Get()) strike->Play();
    co_await engine::WaitForSeconds(kStrikeToGameOver);
    if (GameplayManager* manager = GameplayManager::Instance(App())) manager->ShowPlayerGameOverUI();
}

// ---------------------------------------------------------------------------------------------
// Private steps

void HuntingGhostController::OnAttackFlightUpdate() {
    TurnPlayerTowardsGhost();
    const float remaining = engine::Vector3::Distance(transform().position(), _nextGhostPos) / _ghostHuntingSpeed;
    if (remaining >= kFeedbackLead || attackFeedbackPlayed) return;
    // Without this latch each later update would replay the feedback and start another fade.
    attackFeedbackPlayed = true;
    PlayGetPlayerFeedback();
    // Fading over the time left brings the sound to silence just as the flight ends.
    if (engine::AudioSource* sfx = _horroSfxPlayer.Get())
        App().tweens().DOFade(*sfx, 0.0f, remaining).SetEase(engine::Ease::Linear);
}

void HuntingGhostController::TurnPlayerTowardsGhost() {
    PlayerMoveController* player = _playerMoveController.Get();
    engine::Transform* head = _lookAtGhostHeadTR.Get();
    if (player != nullptr && head != nullptr)
        player->ForcePlayerOrientationTowardsATarget(*head, false, 0.0f);
}

bool HuntingGhostController::PlayerIsProtected() const {
    GameplayManager* manager = GameplayManager::Instance(App());
    // With no run manager the player counts as unprotected.
    return manager != nullptr && manager->PlayerIsProtectedByMagicWand();
}

void HuntingGhostController::SetAnimatorBool(const char* parameter, bool value) {
    if (engine::Animator* animator = _ghostModelAnimator.Get()) animator->SetBool(parameter, value);
}

void HuntingGhostController::PlayGetPlayerFeedback() {
    if (engine::FeedbackPlayer* feedback = _getPlayerFeedback.Get()) feedback->Play();
}

void HuntingGhostController::FadeBgMusicOut() {
    if (GameplayManager* manager = GameplayManager::Instance(App()))
        manager->PlayOrFadeOutBgMusic(true, 1.0f);
}

}  // namespace wendrimar
