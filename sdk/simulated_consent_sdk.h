#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Application;
}

namespace sdk {

class SdkThread;

// An error the consent component reports, with its own description.
struct ConsentError {
    int code = 0;
    std::string message;
};
using OptionalConsentError = std::optional<ConsentError>;

// The ad network's user-consent component: the consent-information update, the privacy-options
// requirement and consent statuses, and the consent form with its dismissal. Scripts steer it:
//   - whether privacy options are required (`consent required on|off`);
//   - how updates are answered: ok, with an error, or held until the mode changes
//     (`consent update ok|error|hold`);
//   - how the form ends: completed or with an error (`consent form ok|error`);
//   - how the privacy-options form ends: closed or with an error (`consent options ok|error`).
// It answers from the network's own thread (sdk/sdk_thread.h) through the post queue, in the
// frame after the call (held updates when the script lets them go), and records every call,
// traced as "sdk". The game calls it on the main thread; what the thread changes is locked.
class SimulatedConsentSdk {
public:
    enum class UpdateMode { Ok, Error, Hold };
    enum class RequirementStatus { Unknown, Required, NotRequired };
    enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };
    using UpdateCallback = std::function<void(OptionalConsentError)>;
    using FormCallback = std::function<void(OptionalConsentError)>;

    explicit SimulatedConsentSdk(engine::Application& app);
    ~SimulatedConsentSdk();
    SimulatedConsentSdk(const SimulatedConsentSdk&) = delete;
    SimulatedConsentSdk& operator=(const SimulatedConsentSdk&) = delete;
    static SimulatedConsentSdk& Of(engine::Application& app);

    // --- What the game calls -----------------------------------------------------------------
    void Update(UpdateCallback callback);
    RequirementStatus privacyOptionsRequirementStatus() const;
    ConsentStatus consentStatus() const;
    void LoadAndShowConsentFormIfRequired(FormCallback callback);
    // The form where a player who answered the consent form reviews the choice; its dismissal
    // reports an error or none.
    void ShowPrivacyOptionsForm(FormCallback callback);

    // --- What scripts and tests steer -----------------------------------------------------------
    void SetRequired(bool required) { required_ = required; }
    // Leaving Hold answers the held updates in the new way.
    void SetUpdateMode(UpdateMode mode);
    void SetFormFails(bool fails) { formFails_ = fails; }
    void SetPrivacyOptionsFormFails(bool fails) { optionsFormFails_ = fails; }

    // --- What was asked -------------------------------------------------------------------------
    int updates() const { return updates_; }
    int formsShown() const;
    int privacyOptionsFormsShown() const;
    std::size_t heldUpdates() const { return held_.size(); }

private:
    // Schedules the answer on the network's thread; it reaches `callback` through the post queue.
    void Answer(UpdateCallback callback);
    void Answered(const std::string& traceLine, const UpdateCallback& callback,
                  const OptionalConsentError& error);

    engine::Application* app_;
    std::shared_ptr<SdkThread> thread_;
    mutable std::mutex
        lock_;  // what the network's thread changes: updated_, obtained_, the form counts
    bool required_ = false;
    bool updated_ = false;
    bool obtained_ = false;
    bool formFails_ = false;
    bool optionsFormFails_ = false;
    UpdateMode mode_ = UpdateMode::Ok;
    std::vector<UpdateCallback> held_;
    int updates_ = 0;
    int formsShown_ = 0;
    int optionsFormsShown_ = 0;
};

}  // namespace sdk
