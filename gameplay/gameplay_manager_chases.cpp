// The two eyes-monster chases: the monster rises out of the floor behind a shut door, runs at the
// player through six rooms, and sinks back when the player reaches the end of the run.
#include <string>

#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/nav_mesh_agent.h"
#include "engine/audio_source.h"
#include "engine/particle_effect.h"
#include "engine/rigidbody.h"
#include "engine/transform.h"
#include "engine/tween_manager.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/music_and_horror_effects.h"
#include "gameplay/object_activation.h"
#include "gameplay/player_move_controller.h"
#include "interaction/rotating_door.h"
#include "monsters/eyes_monster_ai_controller.h"
#include "ui/mobile_rig_btns_refs.h"

namespace wendrimar {

namespace {
// Upper limits only: the entrance brings the touch interface back itself after 10.75 s (1.5 + 1 +
// 2 + 4 + 1 + 1.25) and the ending after 4.5 s, well before these run out.
constexpr float kEntranceHideTouchUiSeconds = 75.0f;
constexpr float kEndHideTouchUiSeconds = 15.0f;
// Serves both the rise and the sink, so it must stay below the waits that follow them: 4.0 s after
// the rise, 3.0 s after the sink. A longer value would let the next step start on a monster still
// in motion.
constexpr float kRiseSeconds = 2.75f;
constexpr float kSinkHeight = -2.75f;
constexpr float kLungeDistance = 4.0f;
// Longer than the 1.25 s wait after it starts, so the player has control back 0.75 s before the
// lunge ends and the pursuit begins.
constexpr float kLungeSeconds = 2.0f;
constexpr float kExitDoorTurnSeconds = 0.15f;
constexpr float kBgMusicFadeSeconds = 1.25f;
constexpr float kEscapeMusicFadeSeconds = 3.0f;
}  // namespace

// One chase's references, taken from the fields of the chase the flag selects.
struct GameplayManager::ChaseRefs {
    // The members are references to the manager's own fields, not copies. A routine that holds
    // this across a wait therefore sees a Ref that has been replaced or emptied meanwhile.
    engine::Ref<EyesMonsterAIController>& monster;
    engine::Ref<engine::Transform>& lookAtSpawnPoint;
    engine::Ref<engine::ParticleEffect>& spawnVfx;
    engine::Ref<engine::GameObject>& introVCam;
    engine::Ref<RotatingDoor>& startExitDoor;
    engine::Ref<RotatingDoor>& firstChaseRoomExitDoor;
    engine::Ref<RotatingDoor>& endExitDoor;
    engine::Ref<engine::GameObject>& endCollider;
    engine::Ref<engine::GameObject>& tempLight;
    // Writes to these two flags go straight to the manager. With plain bools here, the entrance
    // would arm a local copy and the check for the end would never see it.
    bool& running;
    bool& ending;
};

// Both lists are matched to the struct by position. The three doors have the same type, so two
// swapped by mistake would still compile: for the first chase they are the exits of rooms 36, 37
// and 42, for the second 86, 87 and 92.
GameplayManager::ChaseRefs GameplayManager::ChaseOf(bool isRoom36) {
    if (isRoom36)
        return {_eyesMonsterAiController, _lookAtMonsterSpawnPointTR, _eyesMonsterSpawnVfx,
                _monsterIntoVCamObj,      _room36ExitDoor,            _room37ExitDoor,
                _room42ExitDoor,          _r43ColliderObj,            _tempRtLightObj,
                chaseOneRunning,          chaseOneEnding};
    return {_eyesMonsterAiTwoController, _lookAtMonsterTwoSpawnPointTR, _eyesMonsterTwoSpawnVfx,
            _monsterTwoIntoVCamObj,      _room86ExitDoor,               _room87ExitDoor,
            _room92ExitDoor,             _r93ColliderObj,               _tempR87RtLightObj,
            chaseTwoRunning,             chaseTwoEnding};
}

// ---------------------------------------------------------------------------------------------
// Scene events and room wiring

void GameplayManager::OnStartEyesMonsterChase(bool isRoom36) {
    StartCoroutine(StartEyesMonsterChaseRoutine(isRoom36));
}

// Starts the ending just for an armed chase, and disarms it first so that a repeated call starts
// no second one. Before the entrance has set running, a call has no effect.
void GameplayManager::CheckPlayerFinishedEyeMonsterChase(bool isRoom36) {
    ChaseRefs chase = ChaseOf(isRoom36);
    if (chase.running && !chase.ending) {
        chase.running = false;
        StartCoroutine(EndEyesMonsterChaseRoutine(isRoom36));
        return;
    }
    // Reached with running still true when PlayerFinishedEyesMonsterChase began the ending, since
    // that path leaves the flag alone. The chase is disarmed without a second ending.
    chase.running = false;
}

// Unlike the check above, this starts the ending whether or not the chase is armed; the routine's
// own test on the monster and the effect is what stops it once both are gone.
void GameplayManager::PlayerFinishedEyesMonsterChase(bool isRoom36) {
    StartCoroutine(EndEyesMonsterChaseRoutine(isRoom36));
}

// Fills the fields ChaseOf(true) hands out and leaves running and ending as they are. Steps whose
// Ref is empty are skipped, so these must be set before the chase starts for the whole sequence to
// play.
void GameplayManager::SetRoom37Refs(engine::Ref<EyesMonsterAIController> monster,
                                    engine::Ref<engine::Transform> lookAtSpawnPoint,
                                    engine::Ref<engine::ParticleEffect> spawnVfx,
                                    engine::Ref<engine::GameObject> introVCam,
                                    engine::Ref<RotatingDoor> room36Exit,
                                    engine::Ref<RotatingDoor> room37Exit,
                                    engine::Ref<RotatingDoor> room42Exit,
                                    engine::Ref<engine::GameObject> r43Collider,
                                    engine::Ref<engine::GameObject> tempLight) {
    _eyesMonsterAiController = monster;
    _lookAtMonsterSpawnPointTR = lookAtSpawnPoint;
    _eyesMonsterSpawnVfx = spawnVfx;
    _monsterIntoVCamObj = introVCam;
    _room36ExitDoor = room36Exit;
    _room37ExitDoor = room37Exit;
    _room42ExitDoor = room42Exit;
    _r43ColliderObj = r43Collider;
    _tempRtLightObj = tempLight;
}

// The same for the fields behind ChaseOf(false).
void GameplayManager::SetRoom87Refs(engine::Ref<EyesMonsterAIController> monster,
                                    engine::Ref<engine::Transform> lookAtSpawnPoint,
                                    engine::Ref<engine::ParticleEffect> spawnVfx,
                                    engine::Ref<engine::GameObject> introVCam,
                                    engine::Ref<RotatingDoor> room86Exit,
                                    engine::Ref<RotatingDoor> room87Exit,
                                    engine::Ref<RotatingDoor> room92Exit,
                                    engine::Ref<engine::GameObject> r93Collider,
                                    engine::Ref<engine::GameObject> tempLight) {
    _eyesMonsterAiTwoController = monster;
    _lookAtMonsterTwoSpawnPointTR = lookAtSpawnPoint;
    _eyesMonsterTwoSpawnVfx = spawnVfx;
    _monsterTwoIntoVCamObj = introVCam;
    _room86ExitDoor = room86Exit;
    _room87ExitDoor = room87Exit;
    _room92ExitDoor = room92Exit;
    _r93ColliderObj = r93Collider;
    _tempR87RtLightObj = tempLight;
}

// Hands the monster from the scripted lunge to its own pursuit. It does not arm the chase: the
// entrance sets running about 1.55 s later.
void GameplayManager::StartFirstEyesMonsterChase() {
    if (EyesMonsterAIController* monster = _eyesMonsterAiController.Get()) monster->StartChasingPlayer();
}

void GameplayManager::StartSecondEyesMonsterChase() {
    if (EyesMonsterAIController* monster = _eyesMonsterAiTwoController.Get())
        monster->StartChasingPlayer();
}

// ---------------------------------------------------------------------------------------------
// The entrance: 13.05 s of game time from the start event to the armed chase

engine::Routine GameplayManager::StartEyesMonsterChaseRoutine(bool isRoom36) {
    ChaseRefs chase = ChaseOf(isRoom36);

    // This raw pointer is used only before the first wait. After each wait the monster is fetched
    // again from its Ref, as it may have been destroyed in between.
    EyesMonsterAIController* monster = chase.monster.Get();
    if (monster != nullptr) monster->gameObject().SetActive(true);
    if (RotatingDoor* door = chase.startExitDoor.Get()) door->ForceCloseRoomExitDoor();
    SetObjectActive(chase.tempLight, true);
    PlaySpawnVfx(chase.spawnVfx.Get(), true);
    BlockPlayer(true, true);
    if (PlayerMoveController* player = _playerMoveController.Get()) {
        player->SetCanReadPlayerInputs(false);
        // The velocity is cleared as well, so that the body does not carry on with the speed it
        // had when the scene took over.
        if (engine::Rigidbody* body = player->PlayerRigidBody().Get()) body->SetVelocity({});
    }
    HideTouchInterfaceFor(kEntranceHideTouchUiSeconds);
    co_await engine::WaitForSeconds(1.5);

    TurnPlayerTowards(chase.lookAtSpawnPoint.Get(), 0.0f);
    ChaseFadeBgMusicOut(kBgMusicFadeSeconds);
    if (MusicAndHorrorEffects* effects = music.Get()) effects->PlayTensionRiser();
    co_await engine::WaitForSeconds(1.0);

    SetObjectActive(chase.introVCam, true);
    co_await engine::WaitForSeconds(2.0);

    // It rises out of the floor.
    if (EyesMonsterAIController* rising = chase.monster.Get())
        App().tweens().DOMoveY(rising->transform(), 0.0f, kRiseSeconds).SetEase(engine::Ease::Linear);
    co_await engine::WaitForSeconds(4.0);

    SetObjectActive(chase.introVCam, false);
    co_await engine::WaitForSeconds(1.0);

    ChaseControlEscapeMusic(true, true);
    // The rise ended 2.25 s earlier, so the position read here has its final height. Overlapping
    // them would set two tweens on the same y and aim the lunge at a half-risen height.
    if (EyesMonsterAIController* lunging = chase.monster.Get()) {
        lunging->SetAnimationToRun();
        engine::Transform& body = lunging->transform();
        // The tween can finish after the manager is gone, so the callback holds a Ref and tests
        // it. It captures the flag rather than the chase, whose references would dangle by then.
        engine::Ref<GameplayManager> self(*this);
        App().tweens()
            .DOMove(body, body.position() + body.forward() * kLungeDistance, kLungeSeconds)
            .SetEase(engine::Ease::Linear)
            .OnComplete([self, isRoom36] {
                GameplayManager* manager = self.Get();
                if (manager == nullptr) return;
                if (isRoom36)
                    manager->StartFirstEyesMonsterChase();
                else
                    manager->StartSecondEyesMonsterChase();
            });
    }
    co_await engine::WaitForSeconds(1.25);

    if (RotatingDoor* door = chase.firstChaseRoomExitDoor.Get())
        TurnPlayerTowards(&door->transform(), kExitDoorTurnSeconds);
    BlockPlayer(false, false);
    if (PlayerMoveController* player = _playerMoveController.Get()) player->SetCanReadPlayerInputs(true);
    if (MobileRigBtnsRefs* rig = _mobileRigBtnsRefs.Get()) rig->ReactivateMobileRigUIImmediately();
    if (engine::ParticleEffect* vfx = chase.spawnVfx.Get()) {
        PlaySpawnVfx(vfx, false);
        // Left where it is: the end of the chase brings it to the monster again.
        vfx->transform().SetParent(nullptr, true);
    }
    SetObjectActive(chase.tempLight, false);
    co_await engine::WaitForSeconds(2.3);

    // No wait separates these three lines, so the end collider becomes active in the same step
    // that arms the chase.
    SetObjectActive(chase.endCollider, true);
    chase.running = true;
    chase.ending = false;
}

// ---------------------------------------------------------------------------------------------
// The end: the monster sinks, the door shuts behind the player, 5.25 s in all

engine::Routine GameplayManager::EndEyesMonsterChaseRoutine(bool isRoom36) {
    ChaseRefs chase = ChaseOf(isRoom36);
    // Run a second time, the chase's objects are gone: there is nothing left to end.
    if (!chase.monster && !chase.spawnVfx) co_return;

    // Set ahead of the first wait, so a check made while the monster sinks does not begin another
    // ending.
    chase.ending = true;
    // The 3 s fade is over well before the escape music is switched off at 5.25 s.
    if (MusicAndHorrorEffects* effects = music.Get())
        effects->FadeEscapeMusicOut(kEscapeMusicFadeSeconds);
    PlaySpawnVfx(chase.spawnVfx.Get(), true);
    EyesMonsterAIController* monster = chase.monster.Get();
    if (monster != nullptr) monster->StopChasingPlayer();
    HideTouchInterfaceFor(kEndHideTouchUiSeconds);
    if (monster != nullptr) {
        TurnPlayerTowards(monster->LookAtEyesMonsterTR().Get(), 0.0f);
        // The effect was detached during the entrance and stayed there, so it is brought to where
        // the monster stands now. Being detached, it does not follow the monster down.
        if (engine::ParticleEffect* vfx = chase.spawnVfx.Get())
            vfx->transform().SetPosition(monster->transform().position());
    }
    co_await engine::WaitForSeconds(0.75);

    if (EyesMonsterAIController* sinking = chase.monster.Get()) {
        // Sinking through the floor takes the monster off the mesh: its agent has nothing left to
        // plan, and would only report that it stands nowhere.
        if (engine::NavMeshAgent* agent = sinking->_navAgentController.Get()) agent->SetEnabled(false);
        App().tweens().DOMoveY(sinking->transform(), kSinkHeight, kRiseSeconds).SetEase(engine::Ease::Linear);
    }
    co_await engine::WaitForSeconds(3.0);

    // At 3.75 s the 2.75 s sink, begun at 0.75 s, has finished.
    if (RotatingDoor* door = chase.endExitDoor.Get()) door->ForceCloseRoomExitDoor(true);
    co_await engine::WaitForSeconds(0.75);

    BlockPlayer(false, false);
    if (MobileRigBtnsRefs* rig = _mobileRigBtnsRefs.Get()) rig->ReactivateMobileRigUIImmediately();
    co_await engine::WaitForSeconds(0.75);

    PlaySpawnVfx(chase.spawnVfx.Get(), false);
    ChaseControlEscapeMusic(false, false);
    // Having no parent any more, the effect would not go with the monster's object and is
    // destroyed on its own. With both gone, a later run of this routine returns at its first test.
    if (engine::ParticleEffect* vfx = chase.spawnVfx.Get()) App().Destroy(vfx->gameObject());
    if (EyesMonsterAIController* gone = chase.monster.Get()) App().Destroy(gone->gameObject());
}

// ---------------------------------------------------------------------------------------------
// Private steps

void GameplayManager::BlockPlayer(bool moves, bool rotation) {
    if (PlayerMoveController* player = _playerMoveController.Get()) {
        player->SetPlayerMovesBlocked(moves);
        player->SetPlayerRotationBlocked(rotation);
    }
}

// The scripted turns keep the player blocked: the sequence frees him itself.
void GameplayManager::TurnPlayerTowards(engine::Transform* target, float turnTime) {
    PlayerMoveController* player = _playerMoveController.Get();
    if (player == nullptr || target == nullptr) return;
    // A time of zero leaves the duration to the controller's own default instead of passing 0.
    if (turnTime > 0.0f)
        player->ForcePlayerOrientationTowardsATarget(*target, false, 0.0f, turnTime);
    else
        player->ForcePlayerOrientationTowardsATarget(*target, false, 0.0f);
}

void GameplayManager::HideTouchInterfaceFor(float seconds) {
    if (MobileRigBtnsRefs* rig = _mobileRigBtnsRefs.Get()) rig->DeactivateMobileRigUIForAWhile(seconds);
}

void GameplayManager::ChaseFadeBgMusicOut(float seconds) {
    PlayOrFadeOutBgMusic(true, seconds);
}

void GameplayManager::ChaseControlEscapeMusic(bool play, bool fadeOutBgMusic) {
    // Both chases pass false for the custom volume flag; 0.21 only goes along as its argument.
    ControlEscapeMusic(play, fadeOutBgMusic, false, 0.21f);
}

void GameplayManager::PlaySpawnVfx(engine::ParticleEffect* vfx, bool play) {
    // Callers pass the result of Get() untested, so a missing effect is accepted here.
    if (vfx == nullptr) return;
    if (play)
        vfx->Play();
    else
        vfx->Stop();
}

}  // namespace wendrimar
