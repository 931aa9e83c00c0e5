#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace engine {
class Application;
}

namespace sdk {

// The platform's game services: the player's login, achievements by name, one leaderboard and
// the two platform screens. What the player has unlocked and the best score of each leaderboard
// are kept in a file in the data folder, so an achievement of an earlier run answers "already
// submitted". Scripts steer the login (`services login ok|fail`); every call is traced as "sdk".
// Answers come at once, on the main thread.
class SimulatedGameServices {
public:
    // The outcome codes, in the game's numbering (the game maps them to its own enumeration).
    enum class Outcome {
        NotLoggedIn = 0,
        Success = 1,
        AchievementFailed = 2,
        AlreadyHeld = 3,
        ScoreFailed = 4
    };
    using LoginCallback = std::function<void(bool)>;
    using ResultCallback = std::function<void(bool, Outcome)>;

    static constexpr const char* kFileName = "gameServices.json";

    explicit SimulatedGameServices(engine::Application& app) : app_(&app) {}
    static SimulatedGameServices& Of(engine::Application& app);

    // --- What the game calls -----------------------------------------------------------------
    void Login(LoginCallback callback);
    bool IsLoggedIn() const { return loggedIn_; }
    void UnlockAchievement(const std::string& name, ResultCallback callback);
    void SubmitScore(const std::string& leaderboard, std::int64_t score, ResultCallback callback);
    void ShowAchievements();
    void ShowLeaderboards();

    // --- What scripts and tests steer -----------------------------------------------------------
    void SetLoginSucceeds(bool succeeds) { loginSucceeds_ = succeeds; }
    void SetSubmissionsFail(bool fail) { submissionsFail_ = fail; }

    // --- What was kept -------------------------------------------------------------------------
    bool HasAchievement(const std::string& name);
    int screensOpened() const { return screensOpened_; }

private:
    void LoadOnce();
    void Save() const;

    engine::Application* app_;
    bool loginSucceeds_ = true;
    bool submissionsFail_ = false;
    bool loggedIn_ = false;
    bool loaded_ = false;
    int screensOpened_ = 0;
    std::set<std::string> achievements_;
    std::map<std::string, std::int64_t> scores_;
};

}  // namespace sdk
