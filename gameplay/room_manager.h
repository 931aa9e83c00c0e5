#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/interface_ref.h"
#include "engine/objects/ref.h"
#include "gameplay/exit_door.h"
#include "engine/time/routine.h"

namespace engine {
class AudioSource;
class Collider;
class Light;
}  // namespace engine

namespace wendrimar {

// One numbered hotel room, on the object whose trigger volume covers the room. The rooms form a
// chain through their previous and next rooms. When the player walks in, the room tells the run
// manager and the store where the player is, switches the next room on, shuts the door two rooms
// back and removes the room three back, saves the progress once the player has settled in, and
// sends its progression events; walking on into the next room reports this one completed. The
// run manager's scares and the ambush monster also flicker and kill the room's lights from here.
class RoomManager : public engine::Component {
public:
    static constexpr const char* kLastRoomKey = "PlayerPrefLastRoom";
    static constexpr const char* kProgressionEnvironment = "Rooms";
    // How long after an entry the save is first tried, and how often it is tried again.
    static constexpr float kSaveDelay = 0.5f;
    static constexpr float kCompletionDelay = 0.5f;

    // Scene values.
    int _roomNumber = 1;
    engine::Ref<RoomManager> _previousRoomManager;  // none for the first room
    engine::Ref<RoomManager> _nextRoomManager;      // none for the last room
    engine::InterfaceRef<ExitDoor> _roomExitDoor;   // the door into the next room
    std::vector<engine::Ref<engine::Light>> _allRoomRealtimeLights;
    std::string _playerTag = "Player";
    bool _savePlayerProgress = true;
    // This room's save starts a new progress file.
    bool _reInitializePlayerProgress = false;
    bool _isPlayerInsideRoom = false;
    engine::Ref<engine::AudioSource> _lightFlickerSfxPlayer;

    int RoomNumber() const { return _roomNumber; }
    engine::Ref<RoomManager> PreviousRoomManager() const { return _previousRoomManager; }
    engine::InterfaceRef<ExitDoor> RoomExitDoor() const { return _roomExitDoor; }
    bool IsPlayerInsideRoom() const { return _isPlayerInsideRoom; }
    // What this scene load has already done for the room.
    bool StreamingDone() const { return streamingDone; }
    bool ProgressSaved() const { return progressSaved; }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    std::function<void()> FindInvokable(std::string_view methodName) override;

    // Run by delayed calls by name.
    void SavePlayerProgress();
    void ReportRoomCompleted();

    // The scripted scares: two quick flickers with a buzz each. A flicker already running goes
    // on; only the latest can be stopped.
    void FlickerCorridorLightsTwice();
    void StopFlickeringAndTurnOffRoomLights();

private:
    void OnPlayerEntered();
    void OnPlayerLeft();
    void StreamRoomsAround();
    void SendProgressionStarted();
    engine::Routine FlickerRoutine();
    void SetAllLights(bool on);
    void PlayFlickerSfx();

    bool streamingDone = false;
    bool progressSaved = false;
    bool progressionStartSent = false;
    bool progressionCompleteSent = false;
    engine::RoutineHandle flickerRoutine;
};

}  // namespace wendrimar
