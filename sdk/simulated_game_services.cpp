/*
 * Answers the game's login, achievement and score requests at once, from memory and script flags.
 * One instance per application is made on first use and kept in the application's context. An
 * unlock or a score picks its outcome, changes the kept data on success and saves it, then traces
 * the outcome and calls back last. Saved data is read lazily, and that read must come before any
 * Save, because Save rewrites the whole file from memory.
 */
#include "sdk/simulated_game_services.h"

#include <memory>

#include "engine/files/file_store.h"
#include "engine/files/json.h"
#include "engine/objects/application.h"
#include "engine/objects/context.h"

namespace sdk {

namespace {
// Unnamed namespace matters here: sdk/simulated_rate_box.cpp defines a different Holder in the
// same sdk namespace, and two types of one name would break the one-definition rule.
struct Holder {
    std::unique_ptr<SimulatedGameServices> services;
};
}  // namespace

SimulatedGameServices& SimulatedGameServices::Of(engine::Application& app) {
    Holder& holder = app.context().Get<Holder>();
    if (!holder.services) holder.services = std::make_unique<SimulatedGameServices>(app);
    return *holder.services;
}

void SimulatedGameServices::Login(LoginCallback callback) {
    // Overwrites the earlier state, so a failed second login also ends a session that was open.
    loggedIn_ = loginSucceeds_;
    app_->trace().Record(
        "sdk", std::string("game services login ") + (loggedIn_ ? "succeeded" : "failed"));
    if (callback) callback(loggedIn_);
}

void SimulatedGameServices::UnlockAchievement(const std::string& name, ResultCallback callback) {
    LoadOnce();
    // The tests run in order of precedence: a logged-out player gets NotLoggedIn even for an
    // achievement already held, and a forced failure hides AlreadyHeld.
    Outcome outcome = Outcome::Success;
    if (!loggedIn_)
        outcome = Outcome::NotLoggedIn;
    else if (submissionsFail_)
        outcome = Outcome::AchievementFailed;
    else if (achievements_.count(name) != 0)
        outcome = Outcome::AlreadyHeld;
    if (outcome == Outcome::Success) {
        achievements_.insert(name);
        Save();
    }
    app_->trace().Record("sdk", "game services unlock " + name,
                         {{"outcome", std::to_string(static_cast<int>(outcome))}});
    // AlreadyHeld arrives with false, since the flag is true for Success alone.
    if (callback) callback(outcome == Outcome::Success, outcome);
}

void SimulatedGameServices::SubmitScore(const std::string& leaderboard, std::int64_t score,
                                        ResultCallback callback) {
    LoadOnce();
    Outcome outcome = Outcome::Success;
    if (!loggedIn_)
        outcome = Outcome::NotLoggedIn;
    else if (submissionsFail_)
        outcome = Outcome::ScoreFailed;
    if (outcome == Outcome::Success) {
        auto found = scores_.find(leaderboard);
        // The lower value is kept: with 50 stored, 40 replaces it and 60 leaves it, yet both
        // answer Success.
        if (found == scores_.end() || score < found->second) scores_[leaderboard] = score;
        Save();
    }
    app_->trace().Record("sdk", "game services score " + std::to_string(score) + " " + leaderboard,
                         {{"outcome", std::to_string(static_cast<int>(outcome))}});
    if (callback) callback(outcome == Outcome::Success, outcome);
}

void SimulatedGameServices::ShowAchievements() {
    if (!loggedIn_) return;
    ++screensOpened_;
    app_->trace().Record("sdk", "game services achievements screen");
}

void SimulatedGameServices::ShowLeaderboards() {
    if (!loggedIn_) return;
    ++screensOpened_;
    app_->trace().Record("sdk", "game services leaderboards screen");
}

bool SimulatedGameServices::HasAchievement(const std::string& name) {
    LoadOnce();
    return achievements_.count(name) != 0;
}

// A damaged or foreign file counts as nothing held; the next success writes a sound one.
void SimulatedGameServices::LoadOnce() {
    if (loaded_) return;
    // Set before the read, so a missing or damaged file is tried once and memory decides from then
    // on.
    loaded_ = true;
    std::optional<std::string> text = app_->files().ReadText(kFileName);
    if (!text) return;
    engine::JsonParseResult parsed = engine::ParseJson(*text);
    // A missing key yields a null value, which fails the type test, so both keys must be present.
    const bool sound = parsed && parsed.value->is_object() &&
                       parsed.value->value("achievements", engine::Json()).is_array() &&
                       parsed.value->value("scores", engine::Json()).is_object();
    if (!sound) {
        app_->log().Warning(std::string("game services: ") + kFileName +
                            " is damaged; nothing is held");
        return;
    }
    // Entries of the wrong type are skipped singly: ["a", 5, "b"] gives a and b.
    for (const engine::Json& name : (*parsed.value)["achievements"])
        if (name.is_string()) achievements_.insert(name.get<std::string>());
    for (const auto& [board, score] : (*parsed.value)["scores"].items())
        if (score.is_number_integer()) scores_[board] = score.get<std::int64_t>();
}

void SimulatedGameServices::Save() const {
    engine::Json document = engine::Json::object();
    document["achievements"] = engine::Json::array();
    for (const std::string& name : achievements_) document["achievements"].push_back(name);
    document["scores"] = engine::Json::object();
    for (const auto& [board, score] : scores_) document["scores"][board] = score;
    app_->files().WriteText(kFileName, engine::DumpJson(document, true));
}

}  // namespace sdk
