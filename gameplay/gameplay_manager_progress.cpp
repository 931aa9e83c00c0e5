// The run's progress: the room the player is in and its milestones, coins, the play time and the
// finish at the hotel's exit.
#include <cmath>
#include <limits>
#include <string>

#include "engine/application.h"
#include "engine/preferences.h"
#include "engine/rigidbody.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/player_move_controller.h"
#include "publishing/game_services_manager.h"
#include "sdk/sdk_services.h"
#include "ui/mobile_rig_btns_refs.h"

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

void GameplayManager::ProcessNewValueForPlayerRoom(int room) {
    playerLastSavedInRoom = room;
    engine::Preferences& prefs = App().prefs();
    for (const Milestone& milestone : kMilestones) {
        if (milestone.room != room) continue;
        // The key is the flag: a milestone is submitted once per installation, even when the
        // submission itself never got through.
        if (prefs.HasKey(milestone.prefKey)) return;
        prefs.SetInt(milestone.prefKey, 1);
        SubmitAchievementToGameServices(milestone);
        return;
    }
}

void GameplayManager::OnPlayerPickedUpCoin() {
    engine::Preferences& prefs = App().prefs();
    const int coins = prefs.GetInt(kCoinsKey, 0) + 1;
    prefs.SetInt(kCoinsKey, coins);
    ShowCoinsCount(coins);
}

void GameplayManager::OnPlayerFinishedUpTheGame() {
    if (playtimeRoutine) {
        StopCoroutine(playtimeRoutine);
        playtimeRoutine = {};
    }
    engine::Preferences& prefs = App().prefs();
    // What the counter has not credited yet: the real time since its last credit, or since it
    // started in this scene life. Time before this scene life was credited by earlier lives.
    const float remainder = static_cast<float>(RealTimeSinceStartup() - lastPlaytimeFlush);
    prefs.SetFloat(kTotalPlaytimeKey, prefs.GetFloat(kTotalPlaytimeKey, 0.0f) + remainder);

    if (PlayerMoveController* player = PlayerMoveController::Instance(App()))
        player->SetPlayerMovesBlocked(true);
    if (MobileRigBtnsRefs* rig = _mobileRigBtnsRefs.Get())
        rig->DeactivateMobileRigUIForAWhile(kFinishHideTouchUiSeconds);

    sdk::SdkServices& services = sdk::SdkServices::Of(App());
    services.eventAnalytics->CustomEvent("GAME_FINISHED");
    prefs.SetInt(kFinishedOnceKey, 1);
    services.progressionAnalytics->ProgressionEvent(sdk::ProgressionKind::Complete,
                                                    "GAME_FINISHED");

    SubmitFinishTimeToLeaderboard(WholeSeconds(prefs.GetFloat(kTotalPlaytimeKey, 0.0f)));

    DeletePlayerProgressFile();
    prefs.SetInt(kCoinsKey, 0);
    prefs.SetInt(kDeathsKey, 0);
    prefs.SetInt(kLastRoomKey, 0);
    App().scenes().LoadScene("MainMenu");
}

engine::Routine GameplayManager::PlaytimeCounterRoutine() {
    // Counted from here, so that the menu and earlier scene lives are not credited again by the
    // remainder at the finish.
    lastPlaytimeFlush = RealTimeSinceStartup();
    for (;;) {
        // Game time: a paused game is not played.
        co_await engine::WaitForSeconds(kPlaytimeCreditSeconds);
        engine::Preferences& prefs = App().prefs();
        prefs.SetFloat(kTotalPlaytimeKey,
                       prefs.GetFloat(kTotalPlaytimeKey, 0.0f) + kPlaytimeCreditSeconds);
        lastPlaytimeFlush = RealTimeSinceStartup();
    }
}

// The game services' manager, if the run has one; a run without one (a test scene, `--scene
// Gameplay`) writes the request to the trace instead, so a run still shows what the game asked for.

void GameplayManager::SubmitAchievementToGameServices(const Milestone& milestone) {
    if (GameServicesManager* services = GameServicesManager::Instance(App())) {
        services->SubmitAnAchievement(static_cast<AchievementId>(milestone.achievementId));
        return;
    }
    App().trace().Record("services", std::string("SubmitAnAchievement ") + milestone.achievement,
                         {{"manager", "GameServicesManager"}, {"delivered", "false"}});
}

void GameplayManager::SubmitFinishTimeToLeaderboard(std::int64_t seconds) {
    if (GameServicesManager* services = GameServicesManager::Instance(App())) {
        services->SubmitScoreToLeaderboard(seconds, LeaderboardId::FastestFinishTime);
        return;
    }
    App().trace().Record(
        "services", "SubmitScoreToLeaderboard " + std::to_string(seconds) + " FastestFinishTime",
        {{"manager", "GameServicesManager"}, {"delivered", "false"}});
}

double GameplayManager::RealTimeSinceStartup() const {
    return App().time().realtimeSinceStartup();
}

// ---------------------------------------------------------------------------------------------
// Scene events

void GameplayManager::StopPlayerMovementAndRotation() {
    PlayerMoveController* player = _playerMoveController.Get();
    if (player == nullptr) player = PlayerMoveController::Instance(App());
    if (player == nullptr) return;
    if (engine::Rigidbody* body = player->PlayerRigidBody().Get())
        body->SetVelocity(engine::Vector3{0.0f, 0.0f, 0.0f});
    player->SetPlayerMovesBlocked(true);
    player->SetPlayerRotationBlocked(true);
}

void GameplayManager::ControlPerfectCameraState(bool on) {
    // Occlusion culling only saves drawing time. The headless camera draws nothing and carries no
    // culling component, so the main camera has nothing to switch; the scene events that call
    // this stay bound all the same.
    (void)on;
}

}  // namespace wendrimar
