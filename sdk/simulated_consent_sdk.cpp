#include "sdk/simulated_consent_sdk.h"

#include <memory>

#include "engine/application.h"

namespace sdk {

namespace {
struct Holder {
    std::unique_ptr<SimulatedConsentSdk> sdk;
};
}  // namespace

SimulatedConsentSdk& SimulatedConsentSdk::Of(engine::Application& app) {
    Holder& holder = app.context().Get<Holder>();
    if (!holder.sdk) holder.sdk = std::make_unique<SimulatedConsentSdk>(app);
    return *holder.sdk;
}

void SimulatedConsentSdk::Update(UpdateCallback callback) {
    ++updates_;
    if (mode_ == UpdateMode::Hold) {
        app_->trace().Record("sdk", "consent information update asked (held)");
        held_.push_back(std::move(callback));
        return;
    }
    app_->trace().Record("sdk", "consent information update asked");
    Answer(callback);
}

void SimulatedConsentSdk::SetUpdateMode(UpdateMode mode) {
    mode_ = mode;
    if (mode_ == UpdateMode::Hold) return;
    std::vector<UpdateCallback> held;
    held.swap(held_);
    for (UpdateCallback& callback : held) Answer(callback);
}

void SimulatedConsentSdk::Answer(UpdateCallback& callback) {
    if (mode_ == UpdateMode::Error) {
        app_->trace().Record("sdk", "consent information update failed");
        if (callback) callback(ConsentError{1, "consent information could not be updated"});
        return;
    }
    updated_ = true;
    app_->trace().Record("sdk", std::string("consent information updated, privacy options ") +
                                    (required_ ? "required" : "not required"));
    if (callback) callback(std::nullopt);
}

SimulatedConsentSdk::RequirementStatus SimulatedConsentSdk::privacyOptionsRequirementStatus()
    const {
    if (!updated_) return RequirementStatus::Unknown;
    return required_ ? RequirementStatus::Required : RequirementStatus::NotRequired;
}

SimulatedConsentSdk::ConsentStatus SimulatedConsentSdk::consentStatus() const {
    if (!updated_) return ConsentStatus::Unknown;
    if (!required_) return ConsentStatus::NotRequired;
    return obtained_ ? ConsentStatus::Obtained : ConsentStatus::Required;
}

void SimulatedConsentSdk::LoadAndShowConsentFormIfRequired(FormCallback callback) {
    if (!required_ || obtained_) {
        // Nothing to ask: the form is skipped and the dismissal reports no error.
        app_->trace().Record("sdk", "consent form not needed");
        if (callback) callback(std::nullopt);
        return;
    }
    ++formsShown_;
    app_->trace().Record("sdk", "consent form shown");
    if (formFails_) {
        app_->trace().Record("sdk", "consent form failed");
        if (callback) callback(ConsentError{2, "consent form could not be shown"});
        return;
    }
    obtained_ = true;
    app_->trace().Record("sdk", "consent form completed");
    if (callback) callback(std::nullopt);
}

void SimulatedConsentSdk::ShowPrivacyOptionsForm(FormCallback callback) {
    ++optionsFormsShown_;
    app_->trace().Record("sdk", "privacy options form shown");
    if (optionsFormFails_) {
        app_->trace().Record("sdk", "privacy options form failed");
        if (callback) callback(ConsentError{3, "privacy options form could not be shown"});
        return;
    }
    app_->trace().Record("sdk", "privacy options form closed");
    if (callback) callback(std::nullopt);
}

}  // namespace sdk
