/*
 * Records which rating prompt the platform would show, through one instance per application that
 * is made on first use.
 */
#include "sdk/simulated_rate_box.h"

#include <memory>

#include "engine/objects/application.h"
#include "engine/objects/application_settings.h"
#include "engine/objects/context.h"

namespace sdk {

namespace {
struct Holder {
    std::unique_ptr<SimulatedRateBox> rateBox;
};
}  // namespace

SimulatedRateBox& SimulatedRateBox::Of(engine::Application& app) {
    Holder& holder = app.context().Get<Holder>();
    if (!holder.rateBox) holder.rateBox = std::make_unique<SimulatedRateBox>(app);
    return *holder.rateBox;
}

void SimulatedRateBox::ShowRatingDialog() {
    const bool ios = app_->settings().platform() == engine::RuntimePlatform::IPhonePlayer;
    // Every platform other than iOS counts as Android here. The prompt is stored first because the
    // trace line reads it back.
    prompts_.emplace_back(ios ? "ios review request" : "android dialog");
    app_->trace().Record("sdk", "rate box " + prompts_.back());
}

}  // namespace sdk
