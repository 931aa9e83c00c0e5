#include "gameplay/run_progress.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/files/file_store.h"
#include "engine/files/preferences.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/scene_manager.h"
#include "engine/time/invoke_table.h"
#include "engine/widgets/text.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/object_activation.h"
#include "gameplay/player_move_controller.h"
#include "publishing/game_services_manager.h"
#include "sdk/sdk_services.h"
#include "shared/mobile_rig_btns_refs.h"
#include "shared/stored_counter.h"

namespace wendrimar {

namespace {

// The leaderboard takes whole seconds; a stored total that is no number counts as none.
std::int64_t WholeSeconds(float seconds) {
    if (!std::isfinite(seconds)) return 0;
    const double truncated = std::trunc(static_cast<double>(seconds));
    constexpr double kMax = static_cast<double>(std::numeric_limits<std::int64_t>::max());
    constexpr double kMin = static_cast<double>(std::numeric_limits<std::int64_t>::min());
    if (truncated >= kMax) return std::numeric_limits<std::int64_t>::max();
    if (truncated <= kMin) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(truncated);
}

}  // namespace

std::function<void()> RunProgress::FindInvokable(std::string_view methodName) {
    static const engine::InvokeTable<RunProgress> table{
        {"HideCheckpointText", &RunProgress::HideCheckpointText},
    };
    return table.Bind(*this, methodName);
}

MobileRigBtnsRefs* RunProgress::Rig() const {
    const GameplayManager* manager = run.Get();
    return manager != nullptr ? manager->_mobileRigBtnsRefs.Get() : nullptr;
}

void RunProgress::ShowCoinsCount(int coins) {
    if (MobileRigBtnsRefs* rig = Rig())
        if (engine::Text* counter = rig->_coinsCounterTxtSpot.Get())
            counter->SetText(std::to_string(coins));
}

void RunProgress::StartPlaytimeCounter() { playtimeRoutine = StartCoroutine(PlaytimeCounterRoutine()); }

void RunProgress::ProcessNewValueForPlayerRoom(int room) {
    playerLastSavedInRoom = room;
    engine::Preferences& prefs = App().prefs();
    for (const GameplayManager::Milestone& milestone : GameplayManager::kMilestones) {
        if (milestone.room != room) continue;
        // The key is the flag: a milestone is submitted once per installation, even when the
        // submission itself never got through.
        if (prefs.HasKey(milestone.prefKey)) return;
        prefs.SetInt(milestone.prefKey, 1);
        SubmitAchievementToGameServices(milestone);
        return;
    }
}

void RunProgress::OnPlayerPickedUpCoin() {
    ShowCoinsCount(StoredCounter(App().prefs(), GameplayManager::kCoinsKey).Add(1));
}

void RunProgress::OnPlayerFinishedUpTheGame() {
    if (playtimeRoutine) {
        StopCoroutine(playtimeRoutine);
        playtimeRoutine = {};
    }
    engine::Preferences& prefs = App().prefs();
    // What the counter has not credited yet: the real time since its last credit, or since it
    // started in this scene life. Time before this scene life was credited by earlier lives.
    const float remainder = static_cast<float>(RealTimeSinceStartup() - lastPlaytimeFlush);
    prefs.SetFloat(GameplayManager::kTotalPlaytimeKey,
                   prefs.GetFloat(GameplayManager::kTotalPlaytimeKey, 0.0f) + remainder);

    if (PlayerMoveController* player = PlayerMoveController::Instance(App()))
        player->SetPlayerMovesBlocked(true);
    if (MobileRigBtnsRefs* rig = Rig())
        rig->DeactivateMobileRigUIForAWhile(kFinishHideTouchUiSeconds);

    sdk::SdkServices& services = sdk::SdkServices::Of(App());
    services.eventAnalytics->CustomEvent("GAME_FINISHED");
    prefs.SetInt(GameplayManager::kFinishedOnceKey, 1);
    services.progressionAnalytics->ProgressionEvent(sdk::ProgressionKind::Complete,
                                                    "GAME_FINISHED");

    SubmitFinishTimeToLeaderboard(
        WholeSeconds(prefs.GetFloat(GameplayManager::kTotalPlaytimeKey, 0.0f)));

    DeletePlayerProgressFile();
    prefs.SetInt(GameplayManager::kCoinsKey, 0);
    prefs.SetInt(GameplayManager::kDeathsKey, 0);
    prefs.SetInt(GameplayManager::kLastRoomKey, 0);
    App().scenes().LoadScene("MainMenu");
}

engine::Routine RunProgress::PlaytimeCounterRoutine() {
    // Counted from here, so that the menu and earlier scene lives are not credited again by the
    // remainder at the finish.
    lastPlaytimeFlush = RealTimeSinceStartup();
    for (;;) {
        // Game time: a paused game is not played.
        co_await engine::WaitForSeconds(kPlaytimeCreditSeconds);
        engine::Preferences& prefs = App().prefs();
        prefs.SetFloat(GameplayManager::kTotalPlaytimeKey,
                       prefs.GetFloat(GameplayManager::kTotalPlaytimeKey, 0.0f) +
                           kPlaytimeCreditSeconds);
        lastPlaytimeFlush = RealTimeSinceStartup();
    }
}

// The game services' manager, if the run has one; a run without one (a test scene, `--scene
// Gameplay`) writes the request to the trace instead, so a run still shows what the game asked for.

void RunProgress::SubmitAchievementToGameServices(const GameplayManager::Milestone& milestone) {
    if (GameServicesManager* services = GameServicesManager::Instance(App())) {
        services->SubmitAnAchievement(static_cast<AchievementId>(milestone.achievementId));
        return;
    }
    App().trace().Record("services", std::string("SubmitAnAchievement ") + milestone.achievement,
                         {{"manager", "GameServicesManager"}, {"delivered", "false"}});
}

void RunProgress::SubmitFinishTimeToLeaderboard(std::int64_t seconds) {
    if (GameServicesManager* services = GameServicesManager::Instance(App())) {
        services->SubmitScoreToLeaderboard(seconds, LeaderboardId::FastestFinishTime);
        return;
    }
    App().trace().Record(
        "services", "SubmitScoreToLeaderboard " + std::to_string(seconds) + " FastestFinishTime",
        {{"manager", "GameServicesManager"}, {"delivered", "false"}});
}

double RunProgress::RealTimeSinceStartup() const {
    return App().time().realtimeSinceStartup();
}

// ---------------------------------------------------------------------------------------------
// The progress file: where the player is in the hotel, kept between scene loads and runs.

std::optional<ProgressSaveData> RunProgress::ReadPlayerProgress() {
    return ProgressSaveData::Load(App(), progressFileName, _checkpointRooms, hotelBounds);
}

void RunProgress::SavePlayerProgress(int room, engine::Vector3 position, float yaw,
                                         bool startNewFile) {
    // The file must stay one the readers accept, and they accept only the hotel's rooms.
    if (room < 1 || room > kHotelRoomCount) {
        App().log().Warning("progress not saved for room " + std::to_string(room) +
                            ", which the hotel does not have");
        return;
    }
    // JSON has no NaN: it would be written as null and the whole file lost on the next read.
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z) ||
        !std::isfinite(yaw)) {
        App().log().Warning("progress not saved for room " + std::to_string(room) +
                            ": the player's position or yaw is not a number");
        return;
    }
    engine::FileStore& files = App().files();
    if (startNewFile) ProgressSaveData::Delete(App(), progressFileName);

    // A damaged file is as good as none: the run starts a new one from this room.
    std::optional<ProgressSaveData> saved = ReadPlayerProgress();
    ProgressSaveData data;
    if (saved) {
        data = std::move(*saved);
        auto dropLast = [&data] {
            data.savedRooms.pop_back();
            data.savedPositions.pop_back();
        };
        // Going back to an earlier room forgets every room after it; saving a room again
        // replaces its entry. The rooms are ascending, so both come off the end of the lists.
        while (!data.savedRooms.empty() && data.savedRooms.back() >= room) dropLast();

        data.savedRooms.push_back(room);
        data.lastRotationY = yaw;
        data.savedPositions.emplace_back(position);

        if (std::find(_checkpointRooms.begin(), _checkpointRooms.end(), room) !=
            _checkpointRooms.end()) {
            if (MobileRigBtnsRefs* rig = Rig())
                SetObjectActive(rig->_checkpointTextObj, true);
            Invoke("HideCheckpointText", kCheckpointTextSeconds);
            data.checkpointRoom = room;
            data.checkpointPosition = SerializableVector3(position);
            data.checkpointRotationY = yaw;
        }
    } else {
        // The first save of a new file records no checkpoint, whatever the room.
        data.savedRooms = {room};
        data.savedPositions = {SerializableVector3(position)};
        data.lastRotationY = yaw;
    }

    files.WriteText(progressFileName, data.ToText());
}

void RunProgress::DeletePlayerProgressFile() {
    ProgressSaveData::Delete(App(), progressFileName);
}

void RunProgress::HideCheckpointText() {
    if (MobileRigBtnsRefs* rig = Rig())
        SetObjectActive(rig->_checkpointTextObj, false);
}

}  // namespace wendrimar
