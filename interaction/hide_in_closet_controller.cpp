/*
 * Hides the player in a closet and lets him out again, as one timed coroutine with a branch for
 * each direction. InteractWithObject starts it, and isPlayerInside picks the branch. The coroutine
 * steps the door animators while tweens carry the player, so its waits have to cover the tween
 * times. isBusy spans the whole sequence and isPlayerInside changes only at its end; together they
 * tell other code whether the closet holds the player. Entering saves the player's pose, which
 * leaving then needs.
 */
#include "interaction/hide_in_closet_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/objects/application.h"
#include "engine/objects/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/animator.h"
#include "engine/scene/highlight_effect.h"
#include "engine/time/ease.h"
#include "engine/time/tween_manager.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/player_move_controller.h"
#include "shared/mobile_rig_btns_refs.h"

namespace wendrimar {

void HideInClosetController::Start() {
    PlayerMoveController* player = PlayerMoveController::Instance(App());
    playerMoveController = player;
    rigBtnsRefs = MobileRigBtnsRefs::Instance(App());
    // Without a player this handle stays empty: the moves and the freeze are skipped, while the
    // doors and the closet's state still run through.
    if (player != nullptr) playerTransform = engine::Ref<engine::Transform>(player->transform());
}

std::string HideInClosetController::GetHelpingDescription() const {
    return isPlayerInside ? kGetOutPrompt : kHidePrompt;
}

void HideInClosetController::OnHoveringOverObjectStarted() {
    SetHighlights(true);
}

void HideInClosetController::OnHoveringOverObjectEnded() {
    SetHighlights(false);
}

void HideInClosetController::InteractWithObject() {
    // The controller only offers the use while the closet is idle; a direct call mid-sequence
    // would run two sequences over one player.
    if (isBusy) return;
    MakeObjectUnInteractable();
    StartCoroutine(HideOrLeaveRoutine());
}

// Entering takes 0.75 s and leaving 1 s of game time; the closet takes no use until the end.
engine::Routine HideInClosetController::HideOrLeaveRoutine() {
    isBusy = true;
    GameplayManager* run = GameplayManager::Instance(App());
    if (!isPlayerInside) {
        RecordState("entering");
        // Comes before the doors and the move, so the physics is already off when the tweens start
        // to carry the player.
        FreezePlayer(true);
        if (run != nullptr) run->DisableCadresBtnWhenGettingInsideCloset();
        HideTouchUiForTheMove();
        PutLightsOut();

        PlayDoorSound();
        // The opposite parameter is cleared first, so the animators are never told to open and
        // close at once.
        SetBothDoors(kCloseDoorParameter, false);
        SetBothDoors(kOpenDoorParameter, true);
        co_await engine::WaitForSeconds(kDoorStepSeconds);

        // The 0.5 s move starts at 0.25 s and ends at 0.75 s, covered by the two door steps that
        // follow. A longer move would still be running when the player counts as hidden.
        MovePlayerInside();
        // Both parameters are now false for one door step, until closing is asked for at 0.5 s.
        SetBothDoors(kOpenDoorParameter, false);
        co_await engine::WaitForSeconds(kDoorStepSeconds);

        SetBothDoors(kCloseDoorParameter, true);
        co_await engine::WaitForSeconds(kDoorStepSeconds);

        // State is settled before the event below, so a listener that asks finds the player inside
        // and the closet idle.
        isPlayerInside = true;
        isBusy = false;
        RecordState("inside");
        FireAfterPlayerInOnce();
        MakeObjectInteractable();
        co_return;
    }

    RecordState("leaving");
    if (run != nullptr) run->RestablishCadresBtnsAfterGetOutCloset();
    HideTouchUiForTheMove();

    PlayDoorSound();
    SetBothDoors(kCloseDoorParameter, false);
    SetBothDoors(kOpenDoorParameter, true);
    co_await engine::WaitForSeconds(kDoorStepSeconds);

    // Here the wait is the move's own length, so the doors start to close only after the player is
    // out.
    MovePlayerBack();
    co_await engine::WaitForSeconds(kPlayerMoveSeconds);

    SetBothDoors(kOpenDoorParameter, false);
    SetBothDoors(kCloseDoorParameter, true);
    co_await engine::WaitForSeconds(kDoorStepSeconds);

    // Given back last, at 1 s, a door step after the move's end; earlier, gravity and collisions
    // would work against the tweens.
    FreezePlayer(false);
    isPlayerInside = false;
    isBusy = false;
    RecordState("outside");
    MakeObjectInteractable();
}

void HideInClosetController::MovePlayerInside() {
    engine::Transform* player = playerTransform.Get();
    if (player == nullptr) return;
    // The world pose has to be read before the tweens below change it; MovePlayerBack returns the
    // player to exactly these values.
    savedPlayerPosition = player->position();
    savedPlayerEulerAngles = player->eulerAngles();
    // The inside pose is local to the closet's parent, so the player must hang under that parent
    // before the local tweens start.
    player->SetParent(transform().parent(), true);
    App()
        .tweens()
        .DOLocalMove(*player, _playerInsideLocalPos, kPlayerMoveSeconds)
        .SetEase(engine::Ease::Linear);
    App()
        .tweens()
        .DOLocalRotate(*player, _playerInsideLocalRot, kPlayerMoveSeconds)
        .SetEase(engine::Ease::Linear);
}

void HideInClosetController::MovePlayerBack() {
    engine::Transform* player = playerTransform.Get();
    if (player == nullptr) return;
    // Leaves the player with no parent, and the tweens below then aim at the saved world pose.
    player->SetParent(nullptr, true);
    App()
        .tweens()
        .DOMove(*player, savedPlayerPosition, kPlayerMoveSeconds)
        .SetEase(engine::Ease::Linear);
    App()
        .tweens()
        .DORotate(*player, savedPlayerEulerAngles, kPlayerMoveSeconds)
        .SetEase(engine::Ease::Linear);
}

void HideInClosetController::FreezePlayer(bool frozen) {
    PlayerMoveController* player = playerMoveController.Get();
    if (player == nullptr) return;
    // Out of the physics while inside, so that neither gravity nor the closet's own colliders
    // push the player about; on the way out the collider comes back before the moves do.
    if (frozen) {
        // Input is blocked first here and released last in the other branch, so the player cannot
        // steer while the body and collider are being switched.
        player->SetPlayerMovesBlocked(true);
        if (engine::Rigidbody* body = player->PlayerRigidBody().Get()) body->SetIsKinematic(true);
        if (engine::Collider* collider = player->PlayerCollider().Get())
            collider->SetEnabled(false);
    } else {
        if (engine::Collider* collider = player->PlayerCollider().Get()) collider->SetEnabled(true);
        if (engine::Rigidbody* body = player->PlayerRigidBody().Get()) body->SetIsKinematic(false);
        player->SetPlayerMovesBlocked(false);
    }
}

void HideInClosetController::PutLightsOut() {
    GameplayManager* run = GameplayManager::Instance(App());
    if (run == nullptr) return;
    // Each light is asked about first, so one that is already off gets no click.
    if (run->PlayerFlashlightIsOn()) run->OnPlayerClickedOnFlashlightBtn();
    if (run->PlayerLigherIsOn()) run->OnPlayerClickedOnLighterBtn();
}

// The 1.25 s outlast both sequences, 0.75 s in and 1 s out, so the touch controls stay away until
// the closet is done.
void HideInClosetController::HideTouchUiForTheMove() {
    if (MobileRigBtnsRefs* rig = rigBtnsRefs.Get())
        rig->DeactivateMobileRigUIForAWhile(kTouchUiHideSeconds);
}

void HideInClosetController::PlayDoorSound() {
    if (engine::AudioSource* sfx = _sfxPlayer.Get()) sfx->Play();
}

void HideInClosetController::SetBothDoors(const char* parameter, bool value) {
    if (engine::Animator* left = _leftDoorAnimator.Get()) left->SetBool(parameter, value);
    if (engine::Animator* right = _rightDoorAnimator.Get()) right->SetBool(parameter, value);
}

void HideInClosetController::SetHighlights(bool on) {
    for (const auto& outline : _doorsHighlightEffects)
        if (engine::HighlightEffect* h = outline.Get()) h->SetHighlighted(on);
}

// With no listener bound callbackDone stays false, so one bound later is still told at the next
// hide.
void HideInClosetController::FireAfterPlayerInOnce() {
    // Only the first hide tells the scene (the ambush lessons start from it); a closet whose
    // flag was cleared never tells it.
    if (_afterPlayerInCallback.ListenerCount() == 0 || !_triggerOnlyOnce || callbackDone) return;
    // Set before the event, so a listener that leads back here cannot fire it twice.
    callbackDone = true;
    _afterPlayerInCallback.Invoke();
}

void HideInClosetController::RecordState(const char* what) {
    const std::string path = gameObject().Path();
    App().trace().Record("closet", std::string(what) + " " + path,
                         {{"object", path}, {"state", what}});
}

}  // namespace wendrimar
