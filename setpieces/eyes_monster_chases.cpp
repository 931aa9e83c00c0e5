/*
 * Directs two chases with one set of routines; a flag picks the chase, and ChaseOf turns it into
 * references to that chase's fields. The entrance freezes the player, raises the monster and lets
 * it lunge; the end of the lunge starts the pursuit, and the routine arms the chase last. Once it
 * is armed, the finish event starts the end routine, which sinks the monster and destroys it with
 * its effect. The room wiring has to be stored before the start event.
 */
#include "setpieces/eyes_monster_chases.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/particle_effect.h"
#include "engine/time/tween_manager.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/music_and_horror_effects.h"
#include "gameplay/object_activation.h"
#include "gameplay/player_move_controller.h"
#include "interaction/rotating_door.h"
#include "monsters/eyes_monster_ai_controller.h"
#include "shared/mobile_rig_btns_refs.h"

namespace wendrimar {

namespace {
// This and the next value are upper limits, well beyond the 13.05 s and 5.25 s of their sequences.
// ShowTouchInterfaceAgain ends the hiding at the right moment.
constexpr float kEntranceHideTouchUiSeconds = 75.0f;
constexpr float kEndHideTouchUiSeconds = 15.0f;
// Used for the rise and for the sinking. It has to stay below the waits that follow them, 4 s and
// 3 s, or the sequence would move on with the monster still on its way.
constexpr float kRiseSeconds = 2.75f;
// The height the sinking ends at. The rise ends at 0, so from there the monster sinks 2.75 units
// in 2.75 s, one unit a second.
constexpr float kSinkHeight = -2.75f;
constexpr float kLungeDistance = 4.0f;
constexpr float kLungeSeconds = 2.0f;
constexpr float kExitDoorTurnSeconds = 0.15f;
constexpr float kBgMusicFadeSeconds = 1.25f;
constexpr float kEscapeMusicFadeSeconds = 3.0f;
}  // namespace

// One chase's references, taken from the fields of the chase the flag selects.
struct EyesMonsterChases::ChaseRefs {
    // References, not copies: assigning to a member writes the component's own field, and reading
    // one after a wait sees its present value. They are valid only while the component lives.
    engine::Ref<EyesMonsterAIController>& monster;
    engine::Ref<engine::Transform>& lookAtSpawnPoint;
    engine::Ref<engine::ParticleEffect>& spawnVfx;
    engine::Ref<engine::GameObject>& introVCam;
    engine::Ref<RotatingDoor>& startExitDoor;
    engine::Ref<RotatingDoor>& firstChaseRoomExitDoor;
    engine::Ref<RotatingDoor>& endExitDoor;
    engine::Ref<engine::GameObject>& endCollider;
    engine::Ref<engine::GameObject>& tempLight;
    bool& running;
    bool& ending;
};

// The entries are matched to the members of ChaseRefs by position alone. The three doors share a
// type, as do the camera, collider and light, so two of them swapped would compile and drive the
// wrong object.
EyesMonsterChases::ChaseRefs EyesMonsterChases::ChaseOf(bool isRoom36) {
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

void EyesMonsterChases::OnStartEyesMonsterChase(bool isRoom36) {
    StartCoroutine(StartEyesMonsterChaseRoutine(isRoom36));
}

void EyesMonsterChases::CheckPlayerFinishedEyeMonsterChase(bool isRoom36) {
    // Before the entrance has finished, running is still false and the event starts nothing. The
    // first event after that clears the flag and starts the end; the next finds it cleared and
    // falls through to the last line.
    ChaseRefs chase = ChaseOf(isRoom36);
    if (chase.running && !chase.ending) {
        chase.running = false;
        StartCoroutine(EndEyesMonsterChaseRoutine(isRoom36));
        return;
    }
    // Also reached when the end was started by PlayerFinishedEyesMonsterChase: the chase is
    // disarmed without a second end routine.
    chase.running = false;
}

// Ends the chase without asking whether it is armed; only the test for missing objects in the end
// routine holds it back.
void EyesMonsterChases::PlayerFinishedEyesMonsterChase(bool isRoom36) {
    StartCoroutine(EndEyesMonsterChaseRoutine(isRoom36));
}

// Room 37 wires the chase that the start event knows as room 36, hence true; in the same way room
// 87 belongs to the chase selected by false.
void EyesMonsterChases::SetRoom37Refs(const EyesMonsterChaseRefs& refs) { StoreChaseRefs(true, refs); }

void EyesMonsterChases::SetRoom87Refs(const EyesMonsterChaseRefs& refs) { StoreChaseRefs(false, refs); }

void EyesMonsterChases::StoreChaseRefs(bool isRoom36, const EyesMonsterChaseRefs& refs) {
    ChaseRefs chase = ChaseOf(isRoom36);
    // Each assignment goes through the reference into the selected chase's field. The running and
    // ending flags are left alone, so wiring a room neither arms nor ends a chase.
    chase.monster = refs.monster;
    chase.lookAtSpawnPoint = refs.lookAtSpawnPoint;
    chase.spawnVfx = refs.spawnVfx;
    chase.introVCam = refs.introVCam;
    chase.startExitDoor = refs.startExitDoor;
    chase.firstChaseRoomExitDoor = refs.firstChaseRoomExitDoor;
    chase.endExitDoor = refs.endExitDoor;
    chase.endCollider = refs.endCollider;
    chase.tempLight = refs.tempLight;
}

// The entrance switches these on again: the monster and the light at its start, the collider at
// its very end.
void EyesMonsterChases::HideChaseObjectsAtStart() {
    if (EyesMonsterAIController* monster = _eyesMonsterAiController.Get())
        monster->gameObject().SetActive(false);
    if (EyesMonsterAIController* monster = _eyesMonsterAiTwoController.Get())
        monster->gameObject().SetActive(false);
    SetObjectActive(_tempRtLightObj, false);
    SetObjectActive(_r43ColliderObj, false);
}

void EyesMonsterChases::StartFirstEyesMonsterChase() {
    if (EyesMonsterAIController* monster = _eyesMonsterAiController.Get()) monster->StartChasingPlayer();
}

void EyesMonsterChases::StartSecondEyesMonsterChase() {
    if (EyesMonsterAIController* monster = _eyesMonsterAiTwoController.Get())
        monster->StartChasingPlayer();
}

// ---------------------------------------------------------------------------------------------
// The entrance: 13.05 s of game time from the start event to the armed chase

engine::Routine EyesMonsterChases::StartEyesMonsterChaseRoutine(bool isRoom36) {
    // Kept across all the waits, which works because it refers to the fields. Raw pointers from
    // Get are not kept that way: each stage asks again, as an object may be destroyed during a
    // wait.
    ChaseRefs chase = ChaseOf(isRoom36);

    EyesMonsterAIController* monster = chase.monster.Get();
    if (monster != nullptr) monster->gameObject().SetActive(true);
    if (RotatingDoor* door = chase.startExitDoor.Get()) door->ForceCloseRoomExitDoor();
    SetObjectActive(chase.tempLight, true);
    PlaySpawnVfx(chase.spawnVfx.Get(), true);
    BlockPlayer(true, true);
    if (PlayerMoveController* player = run ? run->_playerMoveController.Get() : nullptr) {
        player->SetCanReadPlayerInputs(false);
        // Blocking input does not take away speed the body already has; zeroing it keeps the
        // player from sliding on through the scene.
        if (engine::Rigidbody* body = player->PlayerRigidBody().Get()) body->SetVelocity({});
    }
    HideTouchInterfaceFor(kEntranceHideTouchUiSeconds);
    co_await engine::WaitForSeconds(1.5);

    TurnPlayerTowards(chase.lookAtSpawnPoint.Get(), 0.0f);
    if (GameplayManager* manager = run.Get()) {
        manager->PlayOrFadeOutBgMusic(true, kBgMusicFadeSeconds);
        if (MusicAndHorrorEffects* music = manager->music.Get()) music->PlayTensionRiser();
    }
    co_await engine::WaitForSeconds(1.0);

    SetObjectActive(chase.introVCam, true);
    co_await engine::WaitForSeconds(2.0);

    // It rises out of the floor.
    if (EyesMonsterAIController* rising = chase.monster.Get())
        App().tweens().DOMoveY(rising->transform(), 0.0f, kRiseSeconds).SetEase(engine::Ease::Linear);
    // Outlasts the 2.75 s rise by 1.25 s, so the camera rests on the risen monster before it is
    // switched off.
    co_await engine::WaitForSeconds(4.0);

    SetObjectActive(chase.introVCam, false);
    co_await engine::WaitForSeconds(1.0);

    if (GameplayManager* manager = run.Get())
        manager->ControlEscapeMusic(true, true, false, 0.21f);
    if (EyesMonsterAIController* lunging = chase.monster.Get()) {
        lunging->SetAnimationToRun();
        engine::Transform& body = lunging->transform();
        // The tween completes 2 s later, when this component may be gone. The callback therefore
        // holds a Ref and tests it, where a captured this could dangle.
        engine::Ref<EyesMonsterChases> self(*this);
        // The goal is fixed when the lunge starts: from (0, 0, 0) facing (0, 0, 1) it is (0, 0,
        // 4), reached at 2 units a second. The lunge starts at 9.5 s and the pursuit at 11.5 s,
        // while the player is freed at 10.75 s, which gives him a head start of 0.75 s.
        App().tweens()
            .DOMove(body, body.position() + body.forward() * kLungeDistance, kLungeSeconds)
            .SetEase(engine::Ease::Linear)
            .OnComplete([self, isRoom36] {
                EyesMonsterChases* chases = self.Get();
                if (chases == nullptr) return;
                if (isRoom36)
                    chases->StartFirstEyesMonsterChase();
                else
                    chases->StartSecondEyesMonsterChase();
            });
    }
    co_await engine::WaitForSeconds(1.25);

    // Points the player at the way out just before he gets control back. The turn takes 0.15 s and
    // is started, not waited for.
    if (RotatingDoor* door = chase.firstChaseRoomExitDoor.Get())
        TurnPlayerTowards(&door->transform(), kExitDoorTurnSeconds);
    BlockPlayer(false, false);
    if (PlayerMoveController* player = run ? run->_playerMoveController.Get() : nullptr)
        player->SetCanReadPlayerInputs(true);
    ShowTouchInterfaceAgain();
    if (engine::ParticleEffect* vfx = chase.spawnVfx.Get()) {
        PlaySpawnVfx(vfx, false);
        // Left where it is: the end of the chase brings it to the monster again.
        vfx->transform().SetParent(nullptr, true);
    }
    SetObjectActive(chase.tempLight, false);
    co_await engine::WaitForSeconds(2.3);

    // Comes last, together with the flags: the collider that marks the finish is switched on only
    // when a finish can be accepted.
    SetObjectActive(chase.endCollider, true);
    chase.running = true;
    // Reset here so that CheckPlayerFinishedEyeMonsterChase sees a fresh chase; a leftover true
    // would make it disarm the chase without ending it.
    chase.ending = false;
}

// ---------------------------------------------------------------------------------------------
// The end: the monster sinks, the door shuts behind the player, 5.25 s in all

engine::Routine EyesMonsterChases::EndEyesMonsterChaseRoutine(bool isRoom36) {
    ChaseRefs chase = ChaseOf(isRoom36);
    // Run a second time, the chase's objects are gone: there is nothing left to end.
    if (!chase.monster && !chase.spawnVfx) co_return;

    // Raised before the first wait, so that a finish event during the 5.25 s of this routine does
    // not start another one.
    chase.ending = true;
    if (GameplayManager* manager = run.Get())
        if (MusicAndHorrorEffects* music = manager->music.Get())
            music->FadeEscapeMusicOut(kEscapeMusicFadeSeconds);
    PlaySpawnVfx(chase.spawnVfx.Get(), true);
    EyesMonsterAIController* monster = chase.monster.Get();
    if (monster != nullptr) monster->StopChasingPlayer();
    HideTouchInterfaceFor(kEndHideTouchUiSeconds);
    if (monster != nullptr) {
        // Done while the monster still stands above the floor; its look-at point is read only when
        // the monster exists.
        TurnPlayerTowards(monster->LookAtEyesMonsterTR().Get(), 0.0f);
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
    // A quarter of a second longer than the sinking, so the monster is down before the door shuts.
    co_await engine::WaitForSeconds(3.0);

    if (RotatingDoor* door = chase.endExitDoor.Get()) door->ForceCloseRoomExitDoor(true);
    co_await engine::WaitForSeconds(0.75);

    // Control returns at 4.5 s, 0.75 s before the monster and its effect are destroyed.
    BlockPlayer(false, false);
    ShowTouchInterfaceAgain();
    co_await engine::WaitForSeconds(0.75);

    PlaySpawnVfx(chase.spawnVfx.Get(), false);
    if (GameplayManager* manager = run.Get())
        manager->ControlEscapeMusic(false, false, false, 0.21f);
    // With the effect and the monster destroyed, both refs read as empty, and that is what the
    // test at the top of this routine relies on when it is run again.
    if (engine::ParticleEffect* vfx = chase.spawnVfx.Get()) App().Destroy(vfx->gameObject());
    if (EyesMonsterAIController* gone = chase.monster.Get()) App().Destroy(gone->gameObject());
}

// ---------------------------------------------------------------------------------------------
// Private steps

void EyesMonsterChases::BlockPlayer(bool moves, bool rotation) {
    if (PlayerMoveController* player = run ? run->_playerMoveController.Get() : nullptr) {
        player->SetPlayerMovesBlocked(moves);
        player->SetPlayerRotationBlocked(rotation);
    }
}

// The scripted turns keep the player blocked: the sequence frees him itself.
void EyesMonsterChases::TurnPlayerTowards(engine::Transform* target, float turnTime) {
    PlayerMoveController* player = run ? run->_playerMoveController.Get() : nullptr;
    if (player == nullptr || target == nullptr) return;
    // With a time of 0 the argument is left out, and the controller's own turn time applies.
    if (turnTime > 0.0f)
        player->ForcePlayerOrientationTowardsATarget(*target, false, 0.0f, turnTime);
    else
        player->ForcePlayerOrientationTowardsATarget(*target, false, 0.0f);
}

void EyesMonsterChases::HideTouchInterfaceFor(float seconds) {
    if (MobileRigBtnsRefs* rig = run ? run->_mobileRigBtnsRefs.Get() : nullptr)
        rig->DeactivateMobileRigUIForAWhile(seconds);
}

void EyesMonsterChases::ShowTouchInterfaceAgain() {
    if (MobileRigBtnsRefs* rig = run ? run->_mobileRigBtnsRefs.Get() : nullptr)
        rig->ReactivateMobileRigUIImmediately();
}

void EyesMonsterChases::PlaySpawnVfx(engine::ParticleEffect* vfx, bool play) {
    // Null is accepted, so callers can pass the result of Get() straight in.
    if (vfx == nullptr) return;
    if (play)
        vfx->Play();
    else
        vfx->Stop();
}

}  // namespace wendrimar
