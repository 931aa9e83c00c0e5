/*
 * Acts as a consent component whose answers are worked out on a network thread and delivered on
 * the main thread. A request copies the script's settings when its job is scheduled, and the job
 * then posts the trace text and the callback to the application's queue. Flags that the job
 * changes are guarded by a mutex, because the status getters read them from the main thread. Both
 * statuses stay Unknown until one update has succeeded.
 */
#include "sdk/simulated_consent_sdk.h"

#include <memory>

#include "engine/objects/application.h"
#include "engine/objects/context.h"
#include "sdk/sdk_thread.h"

namespace sdk {

namespace {
struct Holder {
    std::unique_ptr<SimulatedConsentSdk> sdk;
};
}  // namespace

SimulatedConsentSdk& SimulatedConsentSdk::Of(engine::Application& app) {
    Holder& holder = app.context().Get<Holder>();
    // The holder starts out empty, so the first call builds the component and later calls return
    // that same one.
    if (!holder.sdk) holder.sdk = std::make_unique<SimulatedConsentSdk>(app);
    return *holder.sdk;
}

SimulatedConsentSdk::SimulatedConsentSdk(engine::Application& app)
    : app_(&app), thread_(SdkThread::Of(app)) {}

SimulatedConsentSdk::~SimulatedConsentSdk() {
    // Scheduled jobs reach this object through a raw pointer and take its mutex, so the thread is
    // stopped before the members are destroyed.
    thread_->Stop();
}

void SimulatedConsentSdk::Update(UpdateCallback callback) {
    // Counted before the mode is looked at, so held updates are part of updates() too.
    ++updates_;
    if (mode_ == UpdateMode::Hold) {
        app_->trace().Record("sdk", "consent information update asked (held)");
        held_.push_back(std::move(callback));
        return;
    }
    app_->trace().Record("sdk", "consent information update asked");
    Answer(std::move(callback));
}

void SimulatedConsentSdk::SetUpdateMode(UpdateMode mode) {
    // Must be set before the loop, because Answer reads mode_ to choose between success and error.
    // With two updates held, switching to Error produces two failures, in the order they were
    // asked, and leaves held_ empty.
    mode_ = mode;
    if (mode_ == UpdateMode::Hold) return;
    std::vector<UpdateCallback> held;
    held.swap(held_);
    for (UpdateCallback& callback : held) Answer(std::move(callback));
}

void SimulatedConsentSdk::Answer(UpdateCallback callback) {
    // Both values are fixed here on the main thread, so a script that changes them later does not
    // alter an answer already on its way.
    const bool fails = mode_ == UpdateMode::Error;
    const bool required = required_;
    thread_->Schedule(app_->time().unscaledTime, [this, fails, required, callback] {
        // A failure leaves updated_ as it was, so statuses learned from an earlier success remain
        // known.
        if (fails) {
            app_->posted().Post(
                [this, callback] {
                    Answered("consent information update failed", callback,
                             ConsentError{1, "consent information could not be updated"});
                },
                "consent information update");
            return;
        }
        {
            std::lock_guard<std::mutex> hold(lock_);
            // Set before the post, so the statuses are already known by the time the callback
            // runs.
            updated_ = true;
        }
        app_->posted().Post(
            [this, required, callback] {
                Answered(std::string("consent information updated, privacy options ") +
                             (required ? "required" : "not required"),
                         callback, std::nullopt);
            },
            "consent information update");
    });
}

void SimulatedConsentSdk::Answered(const std::string& traceLine, const UpdateCallback& callback,
                                   const OptionalConsentError& error) {
    app_->trace().Record("sdk", traceLine);
    if (callback) callback(error);
}

SimulatedConsentSdk::RequirementStatus SimulatedConsentSdk::privacyOptionsRequirementStatus()
    const {
    std::lock_guard<std::mutex> hold(lock_);
    if (!updated_) return RequirementStatus::Unknown;
    // Uses the current required_, not the value the update carried, so a later SetRequired shows
    // here without another update.
    return required_ ? RequirementStatus::Required : RequirementStatus::NotRequired;
}

SimulatedConsentSdk::ConsentStatus SimulatedConsentSdk::consentStatus() const {
    std::lock_guard<std::mutex> hold(lock_);
    if (!updated_) return ConsentStatus::Unknown;
    // Tested before obtained_, so a completed form does not show while consent is not required.
    // After an update with required_ on, the result is Required, then Obtained once the form
    // completes; turning required_ off gives NotRequired, and turning it on again gives Obtained.
    if (!required_) return ConsentStatus::NotRequired;
    return obtained_ ? ConsentStatus::Obtained : ConsentStatus::Required;
}

int SimulatedConsentSdk::formsShown() const {
    std::lock_guard<std::mutex> hold(lock_);
    return formsShown_;
}

void SimulatedConsentSdk::LoadAndShowConsentFormIfRequired(FormCallback callback) {
    const bool required = required_;
    const bool fails = formFails_;
    thread_->Schedule(app_->time().unscaledTime, [this, required, fails, callback] {
        // The job only collects its trace lines; the posted call records them on the main thread,
        // ahead of the callback.
        std::vector<std::string> lines;
        OptionalConsentError error;
        {
            std::lock_guard<std::mutex> hold(lock_);
            if (!required || obtained_) {
                // Nothing to ask: the form is skipped and the dismissal reports no error.
                lines.push_back("consent form not needed");
            } else {
                // A failing form counts as shown but leaves obtained_ false, so the next call
                // shows it again. One failure followed by one success gives formsShown_ 2, and a
                // third call then skips the form.
                ++formsShown_;
                lines.push_back("consent form shown");
                if (fails) {
                    lines.push_back("consent form failed");
                    error = ConsentError{2, "consent form could not be shown"};
                } else {
                    obtained_ = true;
                    lines.push_back("consent form completed");
                }
            }
        }
        app_->posted().Post(
            [this, lines, error, callback] {
                for (const std::string& line : lines) app_->trace().Record("sdk", line);
                if (callback) callback(error);
            },
            "consent form dismissed");
    });
}

void SimulatedConsentSdk::ShowPrivacyOptionsForm(FormCallback callback) {
    // The form is up as soon as it is asked for; the player's answer comes from the thread.
    {
        std::lock_guard<std::mutex> hold(lock_);
        // Counted at the call, whether or not the form later fails. This form neither checks nor
        // changes obtained_.
        ++optionsFormsShown_;
    }
    app_->trace().Record("sdk", "privacy options form shown");
    const bool fails = optionsFormFails_;
    thread_->Schedule(app_->time().unscaledTime, [this, fails, callback] {
        OptionalConsentError error;
        if (fails) error = ConsentError{3, "privacy options form could not be shown"};
        app_->posted().Post(
            [this, error, callback] {
                app_->trace().Record(
                    "sdk", error ? "privacy options form failed" : "privacy options form closed");
                if (callback) callback(error);
            },
            "privacy options form dismissed");
    });
}

int SimulatedConsentSdk::privacyOptionsFormsShown() const {
    std::lock_guard<std::mutex> hold(lock_);
    return optionsFormsShown_;
}

}  // namespace sdk
