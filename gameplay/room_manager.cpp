/*
 * Follows the player through a room's trigger volume and turns entries and exits into saving, room
 * streaming and analytics. An entry records the room at once and queues SavePlayerProgress; an
 * exit queues ReportRoomCompleted. Both run later by name through FindInvokable and test the state
 * afresh, because the player may have moved on or turned back meanwhile. Four flags, set here and
 * not cleared, keep streaming, saving and the two progression events from happening twice.
 */
#include "gameplay/room_manager.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/files/preferences.h"
#include "engine/objects/application.h"
#include "engine/physics/collider.h"
#include "engine/scene/light.h"
#include "engine/time/invoke_table.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/player_move_controller.h"
#include "sdk/sdk_services.h"

namespace wendrimar {

void RoomManager::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag(_playerTag)) OnPlayerEntered();
}

void RoomManager::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().CompareTag(_playerTag)) OnPlayerLeft();
}

std::function<void()> RoomManager::FindInvokable(std::string_view methodName) {
    // The names must match the strings given to Invoke, or the delayed call finds nothing to run.
    static const engine::InvokeTable<RoomManager> table{
        {"SavePlayerProgress", &RoomManager::SavePlayerProgress},
        {"ReportRoomCompleted", &RoomManager::ReportRoomCompleted},
    };
    return table.Bind(*this, methodName);
}

void RoomManager::SavePlayerProgress() {
    // Each entry queues its own call, so several can be pending; the flag ends the spare ones
    // after the first save.
    if (!_savePlayerProgress || progressSaved) return;
    // Saved only once the player stands in this room and has fully left the previous one, so a
    // restart never puts them in a doorway.
    RoomManager* previous = _previousRoomManager.Get();
    // Entering room 5 while still touching room 4 leaves both inside flags true, so the call
    // requeues itself every 0.5 s until room 4's exit clears its flag. A room without a previous
    // one skips this wait.
    if (previous != nullptr && (!_isPlayerInsideRoom || previous->IsPlayerInsideRoom())) {
        Invoke("SavePlayerProgress", kSaveDelay);
        return;
    }
    GameplayManager* run = GameplayManager::Instance(App());
    PlayerMoveController* player = PlayerMoveController::Instance(App());
    if (run == nullptr || player == nullptr) return;
    progressSaved = true;
    const engine::Transform& body = player->transform();
    run->SavePlayerProgress(_roomNumber, body.position(), body.eulerAngles().y,
                            _reInitializePlayerProgress);
}

// After walking from room 4 into room 5, the last entered room matches the next one and the event
// goes out. After stepping back into room 3 it does not match, and a later exit can still report.
void RoomManager::ReportRoomCompleted() {
    RoomManager* next = _nextRoomManager.Get();
    GameplayManager* run = GameplayManager::Instance(App());
    if (next == nullptr || run == nullptr) return;
    // Leaving backwards puts the player in the previous room, not the next: nothing to report.
    if (run->PlayerLastSavedInRoom() != next->RoomNumber() || progressionCompleteSent) return;
    progressionCompleteSent = true;
    std::string stage = std::to_string(_roomNumber);
    sdk::SdkServices& services = sdk::SdkServices::Of(App());
    services.eventAnalytics->ProgressionEvent(sdk::ProgressionStatus::Completed,
                                              kProgressionEnvironment, stage);
    services.progressionAnalytics->ProgressionEvent(sdk::ProgressionKind::Complete, stage);
}

void RoomManager::FlickerCorridorLightsTwice() {
    flickerRoutine = StartCoroutine(FlickerRoutine());
}

void RoomManager::StopFlickeringAndTurnOffRoomLights() {
    // The routine is stopped before the room goes dark: left running, its next step could switch
    // the lights on again.
    if (flickerRoutine) {
        StopCoroutine(flickerRoutine);
        flickerRoutine = {};
    }
    if (engine::AudioSource* sfx = _lightFlickerSfxPlayer.Get()) sfx->Stop();
    SetAllLights(false);
}

void RoomManager::OnPlayerEntered() {
    _isPlayerInsideRoom = true;
    App().trace().Record("room", "entered room " + std::to_string(_roomNumber),
                         {{"room", std::to_string(_roomNumber)}});
    if (GameplayManager* run = GameplayManager::Instance(App()))
        run->SetPlayerLastSavedInRoom(_roomNumber);
    App().prefs().SetInt(kLastRoomKey, _roomNumber);
    if (!streamingDone) {
        streamingDone = true;
        StreamRoomsAround();
    }
    // Every entry tries to save again: walking back and forth must not lose the save.
    Invoke("SavePlayerProgress", kSaveDelay);
    if (!progressionStartSent) {
        progressionStartSent = true;
        SendProgressionStarted();
    }
}

void RoomManager::OnPlayerLeft() {
    _isPlayerInsideRoom = false;
    // The delay lets the next room record its entry first, since the exit here and the entry there
    // can come in either order.
    if (_nextRoomManager) Invoke("ReportRoomCompleted", kCompletionDelay);
}

void RoomManager::StreamRoomsAround() {
    // Only three rooms stay around the player: the one behind the previous room is shut off by
    // its exit door, and the one behind that goes away.
    RoomManager* back1 = _previousRoomManager.Get();
    // Entering room 5 gives rooms 4, 3 and 2: the door of room 3 is shut, room 2 is destroyed and
    // room 6 is switched on. In rooms 1 to 3 the chain ends early, so nothing is removed.
    RoomManager* back2 = back1 ? back1->_previousRoomManager.Get() : nullptr;
    RoomManager* back3 = back2 ? back2->_previousRoomManager.Get() : nullptr;
    if (back3 != nullptr) {
        ExitDoor* door = back2->_roomExitDoor.Get();
        if (door != nullptr && back2->_roomExitDoor.component()->gameObject().activeInHierarchy()) {
            door->MuteSfxPlayerVolume();
            door->ForceCloseRoomExitDoor();
        }
        App().Destroy(back3->gameObject());
    }
    if (RoomManager* next = _nextRoomManager.Get()) next->gameObject().SetActive(true);
}

void RoomManager::SendProgressionStarted() {
    std::string stage = std::to_string(_roomNumber);
    sdk::SdkServices& services = sdk::SdkServices::Of(App());
    services.eventAnalytics->ProgressionEvent(sdk::ProgressionStatus::Started,
                                              kProgressionEnvironment, stage);
    services.progressionAnalytics->ProgressionEvent(sdk::ProgressionKind::Start, stage);
}

// One pass is 0.15 s dark and 0.15 s lit, with the sound 0.02 s after the lights return. Two
// passes take about 0.6 s and end with the lights on.
engine::Routine RoomManager::FlickerRoutine() {
    for (int flicker = 0; flicker < 2; ++flicker) {
        SetAllLights(false);
        co_await engine::WaitForSeconds(0.15);
        SetAllLights(true);
        co_await engine::WaitForSeconds(0.02);
        PlayFlickerSfx();
        co_await engine::WaitForSeconds(0.13);
    }
}

void RoomManager::SetAllLights(bool on) {
    for (const auto& light : _allRoomRealtimeLights)
        if (light) light->SetEnabled(on);
}

void RoomManager::PlayFlickerSfx() {
    if (engine::AudioSource* sfx = _lightFlickerSfxPlayer.Get()) sfx->Play();
}

}  // namespace wendrimar
