#pragma once

#include <cstdint>

#include "engine/objects/component.h"
#include "sdk/simulated_game_services.h"

namespace engine {
class Application;
}

namespace wendrimar {

// The milestone rooms' achievements; the run manager picks the value.
enum class AchievementId {
    ReachROOM5 = 0,
    ReachROOM15 = 1,
    ReachROOM37 = 2,
    ReachROOM51 = 3,
    ReachROOM70 = 4,
    ReachROOM87 = 5,
    ReachROOM100 = 6,
};

enum class LeaderboardId {
    FastestFinishTime = 0,
};

// What the game-services package answers to a submission.
enum class GameServicesResult {
    NotLoggedIn = 0,
    Success = 1,
    AchievementSubmitFailed = 2,
    AchievementAlreadySubmitted = 3,
    ScoreSubmitFailed = 4,
};

const char* ToString(AchievementId id);
const char* ToString(LeaderboardId id);
const char* ToString(GameServicesResult result);

// Connects the game to the platform's achievements and leaderboard: logs the player in, submits
// the milestone achievements and the finishing time, opens the platform's two screens and
// reports each outcome to the event analytics service. Nothing is sent while logged out, and a
// failed submission is not retried. A persistent single instance (the first one is kept).
class GameServicesManager : public engine::Component {
public:
    AchievementId lastAchievement = AchievementId::ReachROOM5;
    std::int64_t lastScore = 0;
    bool isLoggedIn = false;
    // Scene value: whether the manager logs the player in when it starts (once per run, since the
    // first instance is the one that lives on).
    bool _loginAtStart = true;

    static GameServicesManager* Instance(engine::Application& app);

    void Awake() override;
    void Start() override;

    void LoginThePlayerAtStart();
    void OnLoginResult(bool success);
    void SubmitAnAchievement(AchievementId achievement);
    void OnAchievementResult(bool success, GameServicesResult result);
    void SubmitScoreToLeaderboard(std::int64_t score, LeaderboardId leaderboard);
    void OnScoreResult(bool success, GameServicesResult result);
    void ShowAchievementsUI();
    void ShowLeaderboardsUI();

private:
    sdk::SimulatedGameServices& Package();
    sdk::SimulatedGameServices::ResultCallback Answer(
        void (GameServicesManager::*handler)(bool, GameServicesResult));
};

}  // namespace wendrimar
