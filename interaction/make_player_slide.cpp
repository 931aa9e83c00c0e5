/*
 * Plays a one-time scripted slide when a collider with the player tag enters the trigger. Start
 * caches the player's controller and transform; the coroutine then freezes the player, lowers the
 * camera, tweens the body forward and hands control back. The cached Refs are read again after
 * each wait, since the player may go away while the coroutine is suspended.
 */
#include "interaction/make_player_slide.h"

#include "engine/audio/audio_source.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/animator.h"
#include "engine/time/tween_manager.h"
#include "gameplay/player_move_controller.h"
#include "gameplay/player_simple_inventory.h"

namespace wendrimar {

void MakePlayerSlide::Start() {
    if (PlayerMoveController* player = PlayerMoveController::Instance(App())) {
        playerMoveController = engine::Ref<PlayerMoveController>(player);
        playerTR = engine::Ref<engine::Transform>(player->transform());
    }
}

void MakePlayerSlide::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(_playerTag) || slideStarted) return;
    // Set before the coroutine starts and not cleared afterwards, so entering again during or
    // after the slide does nothing.
    slideStarted = true;
    StartCoroutine(SlideRoutine());
}

void MakePlayerSlide::AnimateFurnitures() {
    if (engine::AudioSource* sfx = _furnituresSlideSfxPlayer.Get()) sfx->Play();
    if (engine::Animator* animator = _furnituresAnimator.Get()) animator->SetBool("Animate", true);
}

engine::Routine MakePlayerSlide::SlideRoutine() {
    PlayerMoveController* player = playerMoveController.Get();
    if (player == nullptr) co_return;
    FreezePlayer(*player);
    // This wait outlasts the 0.05 s turn begun in FreezePlayer, so the forward direction read
    // below is the one after the turn.
    co_await engine::WaitForSeconds(kSettleSeconds);

    player = playerMoveController.Get();
    engine::Transform* body = playerTR.Get();
    if (player == nullptr || body == nullptr) co_return;
    if (PlayerSimpleInventory* inventory = PlayerSimpleInventory::Instance(App()))
        inventory->PlayerSlidingSFX();
    MoveCameraHeight(*player, kLowCameraHeight, kCameraDropSeconds);
    const engine::Vector3 target = body->position() + body->forward() * _distanceToSlideForward;
    if (_onPlayerStartSlideEvent.ListenerCount() > 0 && !slideEventFired) {
        slideEventFired = true;
        _onPlayerStartSlideEvent.Invoke();
    }
    // A speed that is not above zero slides the whole way at once.
    const float seconds = _slidingSpeed > 0.0f ? _distanceToSlideForward / _slidingSpeed : 0.0f;
    // With the default values, 2.5 / 3.0 gives a slide of about 0.83 s.
    engine::Tween slide =
        App().tweens().DOMove(*body, target, seconds).SetEase(engine::Ease::Linear);
    co_await slide.WaitForCompletion();

    player = playerMoveController.Get();
    if (player == nullptr) co_return;
    MoveCameraHeight(*player, kCameraHeight, kCameraRiseSeconds);
    ReleasePlayer(*player);
}

void MakePlayerSlide::FreezePlayer(PlayerMoveController& player) {
    player.SetCanReadPlayerInputs(false);
    if (engine::Rigidbody* rb = player.PlayerRigidBody().Get()) {
        // While kinematic, the body is moved by the tween and not by forces or gravity; the
        // collider is switched off below so that nothing in the way stops it.
        rb->SetIsKinematic(true);
        rb->SetVelocity({});
        if (engine::Transform* mark = _playerPosOne.Get())
            rb->transform().SetPosition(mark->position());
    }
    if (engine::Collider* collider = player.PlayerCollider().Get()) {
        collider->SetEnabled(false);
        collider->SetIsTrigger(true);
    }
    // The turn sets both blocks; they are cleared once the slide is over.
    if (engine::Transform* face = _playerOrientateOne.Get())
        player.ForcePlayerOrientationTowardsATarget(*face, false, 0.0f, kTurnSeconds);
}

void MakePlayerSlide::ReleasePlayer(PlayerMoveController& player) {
    // The collider is solid again before the body goes back to physics, and input returns only
    // after that.
    if (engine::Collider* collider = player.PlayerCollider().Get()) {
        collider->SetIsTrigger(false);
        collider->SetEnabled(true);
    }
    if (engine::Rigidbody* rb = player.PlayerRigidBody().Get()) rb->SetIsKinematic(false);
    player.SetPlayerMovesBlocked(false);
    player.SetCanReadPlayerInputs(true);
    player.SetPlayerRotationBlocked(false);
}

// Starts the tween without waiting for it: the drop overlaps the start of the slide, and the
// player regains control while the rise is still running.
void MakePlayerSlide::MoveCameraHeight(PlayerMoveController& player, float height, float seconds) {
    if (engine::Transform* camera = player.FppCameraTR().Get())
        App().tweens().DOLocalMoveY(*camera, height, seconds).SetEase(engine::Ease::Linear);
}

}  // namespace wendrimar
