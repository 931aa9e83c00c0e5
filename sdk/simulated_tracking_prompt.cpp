/*
 * Answers tracking requests through callbacks, from one prompt kept in each application's context.
 * On iPhonePlayer a request waits until Answer sets the status; on other platforms its callback
 * runs before RequestAuthorization returns.
 */
#include "sdk/simulated_tracking_prompt.h"

#include <memory>

#include "engine/objects/application.h"
#include "engine/objects/application_settings.h"
#include "engine/objects/context.h"

namespace sdk {

namespace {
struct Holder {
    std::unique_ptr<SimulatedTrackingPrompt> prompt;
};
}  // namespace

SimulatedTrackingPrompt& SimulatedTrackingPrompt::Of(engine::Application& app) {
    Holder& holder = app.context().Get<Holder>();
    if (!holder.prompt) holder.prompt = std::make_unique<SimulatedTrackingPrompt>(app);
    return *holder.prompt;
}

void SimulatedTrackingPrompt::RequestAuthorization(Callback callback) {
    ++requests_;
    if (app_->settings().platform() != engine::RuntimePlatform::IPhonePlayer) {
        app_->trace().Record("sdk", "tracking authorisation: no prompt on this platform");
        if (callback) callback(status_);
        return;
    }
    app_->trace().Record("sdk", "tracking authorisation prompt shown");
    // An empty callback is queued too, so showing() turns true for it; Answer skips it.
    waiting_.push_back(std::move(callback));
}

void SimulatedTrackingPrompt::Answer(bool allow) {
    status_ = allow ? Status::Authorized : Status::Denied;
    app_->trace().Record(
        "sdk", allow ? "tracking authorisation allowed" : "tracking authorisation denied");
    std::vector<Callback> answered;
    // Emptied before the callbacks run: one that asks again joins the next round and cannot grow
    // the list being walked.
    answered.swap(waiting_);
    for (Callback& callback : answered)
        if (callback) callback(status_);
}

}  // namespace sdk
