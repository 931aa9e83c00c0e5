#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/maths/bounds.h"
#include "engine/maths/vector3.h"
#include "engine/objects/component.h"
#include "engine/objects/ref.h"
#include "engine/time/routine.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/progress_save_data.h"

namespace wendrimar {

class MobileRigBtnsRefs;

// The run's progress: the room the player is in and its milestones, coins, the play time, the
// finish at the hotel's exit, and the progress file that keeps where the player is between scene
// loads and runs. It stands beside the run manager, which forwards what the rooms, the pick-ups
// and the scene call; the persisted keys and the milestone table are the run's own.
class RunProgress : public engine::Component {
public:
    engine::Ref<GameplayManager> run;  // the touch interface and the run's keys
    std::string progressFileName = ProgressSaveData::kFileName;
    std::vector<int> _checkpointRooms{kCheckpointRoomNumbers.begin(), kCheckpointRoomNumbers.end()};
    // Where the building stands, set by the scene: a saved position outside it is refused, so a
    // doctored file cannot start the player in the void.
    std::optional<engine::Bounds> hotelBounds;

    // Seconds of game time per playtime credit.
    static constexpr float kPlaytimeCreditSeconds = 15.0f;
    static constexpr float kCheckpointTextSeconds = 2.0f;
    static constexpr float kFinishHideTouchUiSeconds = 50.0f;

    std::function<void()> FindInvokable(std::string_view methodName) override;

    // The room the player entered last.
    int PlayerLastSavedInRoom() const { return playerLastSavedInRoom; }
    const std::vector<int>& CheckpointRooms() const { return _checkpointRooms; }

    // --- Rooms, coins, finish --------------------------------------------------------------------
    void ProcessNewValueForPlayerRoom(int room);
    void OnPlayerPickedUpCoin();
    void OnPlayerFinishedUpTheGame();
    void ShowCoinsCount(int coins);
    void StartPlaytimeCounter();
    engine::Routine PlaytimeCounterRoutine();

    // --- Progress file ---------------------------------------------------------------------------
    void SavePlayerProgress(int room, engine::Vector3 position, float yaw, bool startNewFile);
    void DeletePlayerProgressFile();
    // The progress file as the run may use it; nullopt when there is none or it is damaged.
    std::optional<ProgressSaveData> ReadPlayerProgress();
    void HideCheckpointText();

private:
    MobileRigBtnsRefs* Rig() const;
    // Calls into the game services; a run without them writes the request to the trace.
    void SubmitAchievementToGameServices(const GameplayManager::Milestone& milestone);
    void SubmitFinishTimeToLeaderboard(std::int64_t seconds);
    double RealTimeSinceStartup() const;

    int playerLastSavedInRoom = 0;
    // Real time of the last playtime credit, or of the counter's start before the first credit.
    double lastPlaytimeFlush = 0.0;
    engine::RoutineHandle playtimeRoutine;
};

}  // namespace wendrimar
