/*
 * Plays three scripted ambushes, each started by a scene event. In rooms 7 and 9 step one starts
 * an endless light flicker and keeps its handle in tutorialRoutine; step two starts an ambush
 * routine that first stops that flicker, then sends the monster and unlocks the exit. Room 16
 * flickers, unlocks and attacks in a single routine that ends by itself. The Set...Refs calls have
 * to come before the events, since the steps work on whatever the refs hold when they run. Two
 * flags keep the second steps from running twice.
 */
#include "setpieces/ambush_tutorial_rooms.h"

#include "engine/files/preferences.h"
#include "engine/maths/random.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"
#include "engine/time/invoke_table.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/object_activation.h"
#include "gameplay/player_move_controller.h"
#include "gameplay/room_manager.h"
#include "interaction/magic_wand_power_manager.h"
#include "interaction/rotating_door.h"
#include "monsters/ambush_monster_controller.h"
#include "shared/mobile_rig_btns_refs.h"

namespace wendrimar {

namespace {
constexpr const char* kMagicWandChargesKey = "LastMagicWandBuffCount";
constexpr float kRoomNineAutoProtectSeconds = 7.5f;
// Counted from the attack, not from the hide call: callers add the random delay before the attack.
// With a delay of 2 s the touch interface is hidden for 7 s.
constexpr float kTouchUiBackAfterAttack = 5.0f;
// Equal to kTouchUiBackAfterAttack, so in room 9 the player's release and the return of the touch
// interface fall together. Change the two as a pair.
constexpr float kRoomNineReleaseAfterAttack = 5.0f;
// A lower bound: the loop in room 16 finishes the pause it is in before it looks at the total.
constexpr float kRoomSixteenWarningSeconds = 5.0f;
}  // namespace

// Lets Invoke find a method by its name. The string here and the one passed to Invoke in
// TriggerRoomNineTutoStepOne must stay the same; the compiler does not link them. The table is
// shared by all instances, and Bind ties the entry to this one.
std::function<void()> AmbushTutorialRooms::FindInvokable(std::string_view methodName) {
    static const engine::InvokeTable<AmbushTutorialRooms> table{
        {"TriggerRoomNineTutoStepTwo", &AmbushTutorialRooms::TriggerRoomNineTutoStepTwo},
    };
    return table.Bind(*this, methodName);
}

// ---------------------------------------------------------------------------------------------
// Room wiring

void AmbushTutorialRooms::SetRoom7Refs(engine::Ref<engine::GameObject> monsterObj,
                                   engine::Ref<RoomManager> room,
                                   engine::Ref<AmbushMonsterController> monster,
                                   engine::Ref<engine::GameObject> tutoCanvas,
                                   engine::Ref<RotatingDoor> exitDoor) {
    _roomSevenAmbushMonsterObj = monsterObj;
    _roomSevenManager = room;
    _roomSevenAmbushMonster = monster;
    _roomSevenTutoCanvasObj = tutoCanvas;
    _roomSevenExitDoor = exitDoor;
}

// The two objects share a type, and so do the two doors, so swapped arguments would still compile.
// Room 8's door is the one shut when the lesson starts, room 9's the one unlocked when it ends.
void AmbushTutorialRooms::SetRoom9Refs(engine::Ref<engine::GameObject> wandTutoCanvas,
                                   engine::Ref<engine::GameObject> monsterObj,
                                   engine::Ref<RoomManager> room,
                                   engine::Ref<AmbushMonsterController> monster,
                                   engine::Ref<MagicWandPowerManager> wand,
                                   engine::Ref<RotatingDoor> room8Exit,
                                   engine::Ref<RotatingDoor> room9Exit) {
    _magicWandTutoCanvasObj = wandTutoCanvas;
    _roomNineAmbushMonsterObj = monsterObj;
    _roomNineManager = room;
    _roomNineAmbushMonster = monster;
    _magicWandPowerManager = wand;
    _roomEightExitDoor = room8Exit;
    _roomNineExitDoor = room9Exit;
}

// The order differs from room 9: the monster's object comes first and the instructions last. Room
// 15's door is shut at the start, room 16's is locked then and unlocked before the attack.
void AmbushTutorialRooms::SetRoom16Refs(engine::Ref<engine::GameObject> monsterObj,
                                    engine::Ref<RoomManager> room,
                                    engine::Ref<AmbushMonsterController> monster,
                                    engine::Ref<RotatingDoor> room15Door,
                                    engine::Ref<RotatingDoor> room16Door,
                                    engine::Ref<engine::GameObject> instructions) {
    _roomSixteenAmbushMonsterObj = monsterObj;
    _roomSixteenManager = room;
    _roomSixteenAmbushMonster = monster;
    _roomFifteenDoorScript = room15Door;
    _roomSixteenDoorScript = room16Door;
    _tutoInstructionsUIObj = instructions;
}

// ---------------------------------------------------------------------------------------------
// Room 7: hide

void AmbushTutorialRooms::TriggerRoomSevenTutoStepOne() {
    // The handle must be kept: the flicker loop has no end of its own, and RoomSevenAmbushRoutine
    // can stop it only through this slot.
    tutorialRoutine = StartCoroutine(RoomSevenFlickerRoutine());
}

void AmbushTutorialRooms::TriggerRoomSevenTutoStepTwo() {
    if (roomSevenStepTwoDone) return;
    roomSevenStepTwoDone = true;
    StartCoroutine(RoomSevenAmbushRoutine());
}

// The routine is returned, not awaited, so that stopping `tutorialRoutine` stops the flicker.
engine::Routine AmbushTutorialRooms::RoomSevenFlickerRoutine() {
    return CorridorFlickerRoutine(_roomSevenAmbushMonsterObj, _roomSevenManager, 0.95f, 2.25f);
}

engine::Routine AmbushTutorialRooms::CorridorFlickerRoutine(engine::Ref<engine::GameObject> monster,
                                                            engine::Ref<RoomManager> room,
                                                            float minPause, float maxPause) {
    SetObjectActive(monster, true);
    // Left only by stopping the coroutine. The room is looked up again on each pass, because it
    // may have gone during the pause; the loop then goes on without flickering.
    while (true) {
        if (RoomManager* manager = room.Get()) manager->FlickerCorridorLightsTwice();
        const float pause = App().random().Range(minPause, maxPause);
        co_await engine::WaitForSeconds(pause);
    }
}

engine::Routine AmbushTutorialRooms::RoomSevenAmbushRoutine() {
    StopTutorialRoutine();
    SetObjectActive(_roomSevenTutoCanvasObj, false);
    co_await engine::WaitForSeconds(0.75);

    // One draw serves both the hiding and the wait, which keeps them in step. With r = 1.5 the
    // attack comes 2.25 s after the routine starts, and the touch interface is hidden for 6.5 s,
    // until 5 s after the attack.
    const float r = App().random().Range(0.75f, 2.5f);
    HideTouchInterfaceFor(r + kTouchUiBackAfterAttack);
    co_await engine::WaitForSeconds(r);

    Attack(_roomSevenAmbushMonster);
    // Unlocked in the same step as the attack starts, without waiting for its outcome.
    if (RotatingDoor* door = _roomSevenExitDoor.Get()) door->SetDoorIsLocked(false);
}

// ---------------------------------------------------------------------------------------------
// Room 9: the wand

void AmbushTutorialRooms::TriggerRoomNineTutoStepOne() {
    // Holds the player through both steps; the release is at the end of RoomNineAmbushRoutine, so
    // step two has to run for him to move again.
    BlockPlayer(true, true);
    if (PlayerMoveController* player = run ? run->_playerMoveController.Get() : nullptr)
        if (engine::GameObject* monster = _roomNineAmbushMonsterObj.Get())
            player->ForcePlayerOrientationTowardsATarget(monster->transform(), false, 0.0f);
    if (RotatingDoor* door = _roomEightExitDoor.Get()) door->ForceCloseRoomExitDoor();
    tutorialRoutine = StartCoroutine(RoomNineFlickerRoutine());

    // Sets the stored count to exactly 1 rather than adding to it, whatever the player had before.
    App().prefs().SetInt(kMagicWandChargesKey, 1);
    ShowMagicWandFrame();
    if (MagicWandPowerManager* wand = _magicWandPowerManager.Get()) wand->ShowFirstTimeTutoUI();
    SetObjectActive(_magicWandTutoCanvasObj, true);
    // The fallback for a player who leaves the wand alone. It is not cancelled when step two comes
    // earlier; the late call then returns at the roomNineStepTwoDone test.
    Invoke("TriggerRoomNineTutoStepTwo", kRoomNineAutoProtectSeconds);
}

void AmbushTutorialRooms::TriggerRoomNineTutoStepTwo() {
    if (roomNineStepTwoDone) return;
    // Set before the wand is started below: the wand's first use triggers this step as well, and
    // such a call must find the flag up or a second ambush would start.
    roomNineStepTwoDone = true;
    // A player who has not used the wand by now is protected all the same.
    if (run && !run->PlayerIsProtectedByMagicWand()) {
        // The wand component is taken from the frame on the touch rig, not from
        // _magicWandPowerManager. If the rig, the frame or the component is missing, the ambush
        // goes ahead without the protection.
        MobileRigBtnsRefs* rig = run->_mobileRigBtnsRefs.Get();
        engine::GameObject* frame = rig != nullptr ? rig->_cadreThreeMagicWandObj.Get() : nullptr;
        if (frame != nullptr)
            if (MagicWandPowerManager* wand = frame->GetComponent<MagicWandPowerManager>())
                wand->StartUsingMagicWandPower();
    }
    StartCoroutine(RoomNineAmbushRoutine());
}

engine::Routine AmbushTutorialRooms::RoomNineFlickerRoutine() {
    return CorridorFlickerRoutine(_roomNineAmbushMonsterObj, _roomNineManager, 1.0f, 2.35f);
}

engine::Routine AmbushTutorialRooms::RoomNineAmbushRoutine() {
    StopTutorialRoutine();
    // With r = 2 the attack comes at 2 s, and the player's release and the touch interface's
    // return both at 7 s. Over the whole range the release comes 5.75 to 7.5 s after the routine
    // starts.
    const float r = App().random().Range(0.75f, 2.5f);
    HideTouchInterfaceFor(r + kTouchUiBackAfterAttack);
    // Comes after the hiding, so that the wand's frame is switched on last, whatever the hiding
    // did to it.
    ShowMagicWandFrame();
    co_await engine::WaitForSeconds(r);

    Attack(_roomNineAmbushMonster);
    co_await engine::WaitForSeconds(kRoomNineReleaseAfterAttack);

    BlockPlayer(false, false);
    if (RotatingDoor* door = _roomNineExitDoor.Get()) door->SetDoorIsLocked(false);
}

// ---------------------------------------------------------------------------------------------
// Room 16: a timed warning

void AmbushTutorialRooms::TriggerRoomSixteenTutoStepOne() {
    if (RotatingDoor* door = _roomSixteenDoorScript.Get()) door->SetDoorIsLocked(true);
    if (RotatingDoor* door = _roomFifteenDoorScript.Get()) door->ForceCloseRoomExitDoor();
    SetObjectActive(_roomSixteenAmbushMonsterObj, true);
    SetObjectActive(_tutoInstructionsUIObj, true);
    // Uses the same slot as the flickers of rooms 7 and 9, so StopTutorialRoutine would end this
    // whole ambush, not just its lights.
    tutorialRoutine = StartCoroutine(RoomSixteenAmbushRoutine());
}

engine::Routine AmbushTutorialRooms::RoomSixteenAmbushRoutine() {
    float total = 0.0f;
    // Adds up the drawn pauses instead of reading a clock. Draws of 2.0, 2.0 and 1.5 give 5.5, so
    // the loop ends after three flickers. The ranges allow three to six flickers and a warning of
    // 5 to just under 7.25 s.
    while (total < kRoomSixteenWarningSeconds) {
        if (RoomManager* room = _roomSixteenManager.Get()) room->FlickerCorridorLightsTwice();
        const float r = App().random().Range(0.95f, 2.25f);
        co_await engine::WaitForSeconds(r);
        total += r;
    }
    // The way out opens before the monster rushes, in the same step, so the player can already
    // leave when the attack begins.
    if (RotatingDoor* door = _roomSixteenDoorScript.Get()) door->SetDoorIsLocked(false);
    Attack(_roomSixteenAmbushMonster);
}

// ---------------------------------------------------------------------------------------------
// Private steps

void AmbushTutorialRooms::StopTutorialRoutine() {
    if (!tutorialRoutine) return;
    StopCoroutine(tutorialRoutine);
    // Emptied so that another call returns at the test above instead of stopping an old routine
    // again.
    tutorialRoutine = {};
}

void AmbushTutorialRooms::Attack(const engine::Ref<AmbushMonsterController>& monster) {
    if (AmbushMonsterController* ambush = monster.Get()) ambush->AttackAndCheckForPlayer();
}

void AmbushTutorialRooms::BlockPlayer(bool moves, bool rotation) {
    if (PlayerMoveController* player = run ? run->_playerMoveController.Get() : nullptr) {
        player->SetPlayerMovesBlocked(moves);
        player->SetPlayerRotationBlocked(rotation);
    }
}

void AmbushTutorialRooms::HideTouchInterfaceFor(float seconds) {
    if (MobileRigBtnsRefs* rig = run ? run->_mobileRigBtnsRefs.Get() : nullptr)
        rig->DeactivateMobileRigUIForAWhile(seconds);
}

void AmbushTutorialRooms::ShowMagicWandFrame() {
    if (MobileRigBtnsRefs* rig = run ? run->_mobileRigBtnsRefs.Get() : nullptr)
        SetObjectActive(rig->_cadreThreeMagicWandObj, true);
}

// Works on the refs as they are now, so a ref wired after this call is not hidden by it.
void AmbushTutorialRooms::HideLessonObjectsAtStart() {
    SetObjectActive(_magicWandTutoCanvasObj, false);
    SetObjectActive(_roomSevenAmbushMonsterObj, false);
}

}  // namespace wendrimar
