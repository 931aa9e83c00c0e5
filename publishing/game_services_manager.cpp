/*
 * Logs the player in and submits achievements and scores through the simulated package, whose
 * answers come back by callback. OnLoginResult sets isLoggedIn, which both submit methods test
 * first, so a submission made before the login answer is dropped, not queued. The submit methods
 * keep what they sent in lastAchievement or lastScore, and the result handlers read it back,
 * because the answer carries only a flag and a result code. The ToString overloads supply the
 * identifiers sent to the package as well as the words put in the log and the analytics.
 */
#include "publishing/game_services_manager.h"

#include <string>

#include "engine/objects/application.h"
#include "engine/objects/ref.h"
#include "engine/objects/single_instance.h"
#include "sdk/sdk_services.h"

namespace wendrimar {

// The name is the identifier passed to UnlockAchievement and also the value of the analytics
// events, so changing a string here changes what is sent, not just a label.
const char* ToString(AchievementId id) {
    switch (id) {
        case AchievementId::ReachROOM5:
            return "ReachROOM5";
        case AchievementId::ReachROOM15:
            return "ReachROOM15";
        case AchievementId::ReachROOM37:
            return "ReachROOM37";
        case AchievementId::ReachROOM51:
            return "ReachROOM51";
        case AchievementId::ReachROOM70:
            return "ReachROOM70";
        case AchievementId::ReachROOM87:
            return "ReachROOM87";
        case AchievementId::ReachROOM100:
            return "ReachROOM100";
    }
    // Reached only by a number that matches no enumerator. The switch has no default, so a
    // compiler that checks enum switches can point out a newly added value.
    return "";
}

const char* ToString(LeaderboardId id) {
    switch (id) {
        case LeaderboardId::FastestFinishTime:
            return "FastestFinishTime";
    }
    return "";
}

const char* ToString(GameServicesResult result) {
    switch (result) {
        case GameServicesResult::NotLoggedIn:
            return "NotLoggedIn";
        case GameServicesResult::Success:
            return "Success";
        case GameServicesResult::AchievementSubmitFailed:
            return "AchievementSubmitFailed";
        case GameServicesResult::AchievementAlreadySubmitted:
            return "AchievementAlreadySubmitted";
        case GameServicesResult::ScoreSubmitFailed:
            return "ScoreSubmitFailed";
    }
    return "";
}

GameServicesManager* GameServicesManager::Instance(engine::Application& app) {
    return engine::LiveInstance<GameServicesManager>(app);
}

// -----------------------------------------------------------------------------------------------
// Lifecycle

void GameServicesManager::Awake() {
    engine::RegisterInstance(*this, engine::InstancePolicy::kPersistentFirst);
}

void GameServicesManager::Start() {
    if (_loginAtStart) LoginThePlayerAtStart();
}

// -----------------------------------------------------------------------------------------------
// Handlers

void GameServicesManager::LoginThePlayerAtStart() {
    // The login answer may arrive when this component no longer exists, so the callback holds a
    // Ref and looks the manager up again instead of capturing this.
    engine::Ref<GameServicesManager> self(*this);
    Package().Login([self](bool success) {
        if (GameServicesManager* manager = self.Get()) manager->OnLoginResult(success);
    });
}

void GameServicesManager::OnLoginResult(bool success) {
    sdk::EventAnalyticsService& events = *sdk::SdkServices::Of(App()).eventAnalytics;
    if (success) {
        events.CustomEvent("GameServicesLogin", std::string("Success"));
        isLoggedIn = true;
    } else {
        isLoggedIn = false;
        events.CustomEvent("GameServicesLogin", std::string("Failed"));
    }
}

void GameServicesManager::SubmitAnAchievement(AchievementId achievement) {
    if (!isLoggedIn) return;
    // Must be stored before the call: OnAchievementResult names the achievement from this field,
    // and would report the previous one if the answer came before UnlockAchievement returned.
    lastAchievement = achievement;
    Package().UnlockAchievement(ToString(achievement),
                                Answer(&GameServicesManager::OnAchievementResult));
    // Records the attempt whatever its outcome; the answer is reported separately by
    // OnAchievementResult.
    sdk::SdkServices::Of(App()).eventAnalytics->CustomEvent("AchievementSUBMITTED",
                                                            std::string(ToString(achievement)));
}

void GameServicesManager::OnAchievementResult(bool success, GameServicesResult result) {
    sdk::EventAnalyticsService& events = *sdk::SdkServices::Of(App()).eventAnalytics;
    if (success) {
        events.CustomEvent("AchievementSubmitSUCCESS", std::string(ToString(lastAchievement)));
        return;
    }
    App().log().Error(std::string("Achievement failed to submit: ") + ToString(result));
    // The failure event carries the reason instead of the achievement: NotLoggedIn, for instance,
    // is sent as "Failure" with the value "NotLoggedIn".
    const sdk::EventAnalyticsService::Parameters parameters{{"Failure", ToString(result)}};
    events.CustomEvent("AchievementSubmitFAILED", parameters);
}

void GameServicesManager::SubmitScoreToLeaderboard(std::int64_t score, LeaderboardId leaderboard) {
    if (!isLoggedIn) return;
    // Kept for OnScoreResult, which reports the number on success. Unlike an achievement, a score
    // sends no event at the moment of submission.
    lastScore = score;
    Package().SubmitScore(ToString(leaderboard), score,
                          Answer(&GameServicesManager::OnScoreResult));
}

void GameServicesManager::OnScoreResult(bool success, GameServicesResult result) {
    sdk::EventAnalyticsService& events = *sdk::SdkServices::Of(App()).eventAnalytics;
    if (success) {
        events.CustomEvent("LeadeboardSubmitSUCCESS", std::to_string(lastScore));
        return;
    }
    App().log().Error(std::string("Score failed to submit: ") + ToString(result));
    const sdk::EventAnalyticsService::Parameters parameters{{"Failure", ToString(result)}};
    events.CustomEvent("LeadeboardSubmitFAILED", parameters);
}

// Neither screen method tests isLoggedIn, so the call reaches the package even while logged out.
void GameServicesManager::ShowAchievementsUI() {
    Package().ShowAchievements();
}

void GameServicesManager::ShowLeaderboardsUI() {
    Package().ShowLeaderboards();
}

// -----------------------------------------------------------------------------------------------
// Steps

sdk::SimulatedGameServices& GameServicesManager::Package() {
    return sdk::SimulatedGameServices::Of(App());
}

// The package may answer after this object is gone (a scene load); the answer is then dropped.
sdk::SimulatedGameServices::ResultCallback GameServicesManager::Answer(
    void (GameServicesManager::*handler)(bool, GameServicesResult)) {
    engine::Ref<GameServicesManager> self(*this);
    // One wrapper serves both kinds of submission: the member pointer decides which handler gets
    // the answer.
    return [self, handler](bool success, sdk::SimulatedGameServices::Outcome outcome) {
        // The outcome is converted by number, not by name, so GameServicesResult must keep the
        // same values as the package's Outcome: a 3 is read here as AchievementAlreadySubmitted.
        if (GameServicesManager* manager = self.Get())
            (manager->*handler)(success, static_cast<GameServicesResult>(outcome));
    };
}

}  // namespace wendrimar
