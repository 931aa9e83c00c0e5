#pragma once

#include <functional>
#include <string_view>

#include "engine/objects/component.h"
#include "engine/objects/ref.h"
#include "engine/time/routine.h"
#include "gameplay/ambush_lessons.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace wendrimar {

class AmbushMonsterController;
class GameplayManager;
class MagicWandPowerManager;
class RoomManager;
class RotatingDoor;

// The ambush lessons: room 7 teaches hiding, room 9 the magic wand, room 16 a timed warning. Each
// lesson flickers the corridor lights while the monster waits, then lets it rush and opens the
// way on. It stands beside the run manager, which forwards the scene events and the rooms'
// wiring.
class AmbushTutorialRooms : public engine::Component, public AmbushLessons {
public:
    // --- Scene values ----------------------------------------------------------------------------
    engine::Ref<GameplayManager> run;  // the player, the touch interface and the wand's flag
    engine::Ref<engine::GameObject> _roomSevenAmbushMonsterObj;
    engine::Ref<RoomManager> _roomSevenManager;
    engine::Ref<AmbushMonsterController> _roomSevenAmbushMonster;
    engine::Ref<engine::GameObject> _roomSevenTutoCanvasObj;
    engine::Ref<RotatingDoor> _roomSevenExitDoor;
    engine::Ref<engine::GameObject> _magicWandTutoCanvasObj;
    engine::Ref<engine::GameObject> _roomNineAmbushMonsterObj;
    engine::Ref<RoomManager> _roomNineManager;
    engine::Ref<AmbushMonsterController> _roomNineAmbushMonster;
    engine::Ref<MagicWandPowerManager> _magicWandPowerManager;
    engine::Ref<RotatingDoor> _roomEightExitDoor;
    engine::Ref<RotatingDoor> _roomNineExitDoor;
    engine::Ref<engine::GameObject> _roomSixteenAmbushMonsterObj;
    engine::Ref<RoomManager> _roomSixteenManager;
    engine::Ref<AmbushMonsterController> _roomSixteenAmbushMonster;
    engine::Ref<RotatingDoor> _roomFifteenDoorScript;
    engine::Ref<RotatingDoor> _roomSixteenDoorScript;
    engine::Ref<engine::GameObject> _tutoInstructionsUIObj;

    std::function<void()> FindInvokable(std::string_view methodName) override;

    // The lessons' objects wait hidden until their scene events.
    void HideLessonObjectsAtStart() override;

    void TriggerRoomSevenTutoStepOne() override;
    void TriggerRoomSevenTutoStepTwo() override;
    void TriggerRoomNineTutoStepOne() override;
    // Once per scene life: from the wand's first use or 7.5 s after step one, whichever is first.
    void TriggerRoomNineTutoStepTwo() override;
    void TriggerRoomSixteenTutoStepOne() override;
    void SetRoom7Refs(engine::Ref<engine::GameObject> monsterObj, engine::Ref<RoomManager> room,
                      engine::Ref<AmbushMonsterController> monster,
                      engine::Ref<engine::GameObject> tutoCanvas, engine::Ref<RotatingDoor> exitDoor) override;
    void SetRoom9Refs(engine::Ref<engine::GameObject> wandTutoCanvas,
                      engine::Ref<engine::GameObject> monsterObj, engine::Ref<RoomManager> room,
                      engine::Ref<AmbushMonsterController> monster,
                      engine::Ref<MagicWandPowerManager> wand, engine::Ref<RotatingDoor> room8Exit,
                      engine::Ref<RotatingDoor> room9Exit) override;
    void SetRoom16Refs(engine::Ref<engine::GameObject> monsterObj, engine::Ref<RoomManager> room,
                       engine::Ref<AmbushMonsterController> monster,
                       engine::Ref<RotatingDoor> room15Door, engine::Ref<RotatingDoor> room16Door,
                       engine::Ref<engine::GameObject> instructions) override;
    bool RoomNineStepTwoDone() const { return roomNineStepTwoDone; }
    engine::RoutineHandle TutorialRoutine() const { return tutorialRoutine; }

private:
    engine::Routine RoomSevenFlickerRoutine();
    engine::Routine RoomNineFlickerRoutine();
    // Shows the waiting monster, then flickers the room's corridor lights twice every random
    // pause of `minPause` to `maxPause` seconds, until stopped.
    engine::Routine CorridorFlickerRoutine(engine::Ref<engine::GameObject> monster,
                                           engine::Ref<RoomManager> room, float minPause,
                                           float maxPause);
    engine::Routine RoomSevenAmbushRoutine();
    engine::Routine RoomNineAmbushRoutine();
    engine::Routine RoomSixteenAmbushRoutine();
    void StopTutorialRoutine();
    void Attack(const engine::Ref<AmbushMonsterController>& monster);
    void BlockPlayer(bool moves, bool rotation);
    void HideTouchInterfaceFor(float seconds);
    void ShowMagicWandFrame();

    // The latest flicker routine of the lessons, one slot for the three rooms.
    engine::RoutineHandle tutorialRoutine;
    bool roomNineStepTwoDone = false;
    // Mended: room 7's ambush runs once, whichever closet the player hides in and how often.
    bool roomSevenStepTwoDone = false;
};

}  // namespace wendrimar
