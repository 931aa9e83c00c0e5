/*
 * Answers review requests after a fixed delay, from steering flags kept in the application's
 * context. A request hands out a numbered info, a launch spends it, and Update delivers the queued
 * answers.
 */
#include "sdk/simulated_review_manager.h"

#include <algorithm>

#include "engine/objects/application.h"
#include "engine/objects/context.h"

namespace sdk {

SimulatedReviewManager::Steering& SimulatedReviewManager::SteeringOf(engine::Application& app) {
    return app.context().Get<Steering>();
}

void SimulatedReviewManager::RequestReviewFlow(InfoCallback done) {
    Record("request info");
    // Read at the request, so steering changed while the answer is pending affects only later
    // requests.
    const bool succeeds = SteeringOf(App()).infoSucceeds;
    Later([this, succeeds, done = std::move(done)] {
        if (!succeeds) {
            Record("info error");
            if (done) done(std::nullopt, "review info unavailable");
            return;
        }
        const ReviewInfo info{nextInfoId_++};
        // Listed before the callback runs, so the handler can launch with this info immediately.
        unusedInfos_.push_back(info.id);
        Record("info ready " + std::to_string(info.id));
        if (done) done(info, "");
    });
}

void SimulatedReviewManager::LaunchReviewFlow(ReviewInfo info, FlowCallback done) {
    Record("launch flow " + std::to_string(info.id));
    const auto unused = std::find(unusedInfos_.begin(), unusedInfos_.end(), info.id);
    const bool known = unused != unusedInfos_.end();
    // An info is good for one launch, even a failing one: launching id 7 twice gives "review info
    // not valid" the second time.
    if (known) unusedInfos_.erase(unused);
    const bool succeeds = known && SteeringOf(App()).flowSucceeds;
    Later([this, succeeds, known, done = std::move(done)] {
        Record(succeeds ? "flow finished" : "flow error");
        if (done) done(succeeds, succeeds ? "" : known ? "review flow failed" : "review info not valid");
    });
}

void SimulatedReviewManager::Update() {
    const double now = App().time().unscaledTime;
    const std::int64_t frame = App().time().frameCount;
    // No sort is needed: all answers wait equally long, so the stable partition keeps them in the
    // order they were asked for.
    const auto firstDue = std::stable_partition(answers_.begin(), answers_.end(), [&](const Answer& a) {
        return frame <= a.afterFrame || now + engine::kTimeEpsilon < a.due;
    });
    std::vector<Answer> due(std::make_move_iterator(firstDue), std::make_move_iterator(answers_.end()));
    // Removed before running, since a handler may append to answers_ through Later.
    answers_.erase(firstDue, answers_.end());
    // What the answers' handlers ask for waits for a later frame.
    for (Answer& answer : due) answer.run();
}

void SimulatedReviewManager::Record(std::string what) {
    App().trace().Record("sdk", "in-app review " + what);
    calls_.push_back(std::move(what));
}

void SimulatedReviewManager::Later(std::function<void()> run) {
    answers_.push_back({App().time().unscaledTime + kAnswerSeconds, App().time().frameCount, std::move(run)});
}

}  // namespace sdk
