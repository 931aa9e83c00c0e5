/*
 * Runs the callback at once off iOS, and otherwise after the tracking prompt's answer, whatever
 * its status.
 */
#include "startup/consent_manager_ios_att.h"

#include "engine/objects/application.h"
#include "engine/objects/application_settings.h"
#include "sdk/simulated_tracking_prompt.h"

namespace wendrimar {

void ConsentManagerIosATT::GetPlayerConsentForIosAtt(Callback callback) {
    if (App().settings().platform() != engine::RuntimePlatform::IPhonePlayer) {
        if (callback) callback();
        return;
    }
    // The answer can come after this component has gone; the reference then gives null and the
    // callback is dropped.
    engine::Ref<ConsentManagerIosATT> self(this);
    sdk::SimulatedTrackingPrompt::Of(App()).RequestAuthorization(
        [self, callback = std::move(callback)](sdk::SimulatedTrackingPrompt::Status) {
            if (self.Get() != nullptr && callback) callback();
        });
}

}  // namespace wendrimar
