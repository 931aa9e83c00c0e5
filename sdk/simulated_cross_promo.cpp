/*
 * Stands in for a cross-promotion package by counting each call, tracing it and answering on the
 * spot. Nothing is queued, so the initialisation callback runs before Initialize returns.
 */
#include "sdk/simulated_cross_promo.h"

#include <memory>

#include "engine/objects/application.h"
#include "engine/objects/context.h"

namespace sdk {

namespace {
struct Holder {
    std::unique_ptr<SimulatedCrossPromo> promo;
};
}  // namespace

SimulatedCrossPromo& SimulatedCrossPromo::Of(engine::Application& app) {
    Holder& holder = app.context().Get<Holder>();
    if (!holder.promo) holder.promo = std::make_unique<SimulatedCrossPromo>(app);
    return *holder.promo;
}

void SimulatedCrossPromo::Initialize(InitCallback callback) {
    ++initializations_;
    // The outcome goes only to the trace and the callback; it is not stored, so the pop-up methods
    // work after a failure or without any initialisation.
    if (initSucceeds_) {
        app_->trace().Record("sdk", "cross-promo initialised");
        if (callback) callback(true, "Cross promotion ready");
        return;
    }
    app_->trace().Record("sdk", "cross-promo initialisation failed");
    if (callback) callback(false, "Cross promotion could not be initialised");
}

void SimulatedCrossPromo::ShowPopUp() {
    ++popUpsShown_;
    app_->trace().Record("sdk", "cross-promo pop-up shown");
}

void SimulatedCrossPromo::ForceShowPopUp() {
    // Kept apart from popUpsShown_: one normal and one forced pop-up leave both counters at 1.
    ++popUpsForced_;
    app_->trace().Record("sdk", "cross-promo pop-up shown (forced)");
}

}  // namespace sdk
