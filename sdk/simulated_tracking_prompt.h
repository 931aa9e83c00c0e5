#pragma once

#include <functional>
#include <vector>

namespace engine {
class Application;
}

namespace sdk {

// The platform's tracking-authorisation prompt. Android has none: a request is answered at once.
// On iOS the prompt stays up until the player answers (a script's `tracking allow|deny`). Every
// answer comes on the main thread; every call is traced as "sdk".
class SimulatedTrackingPrompt {
public:
    enum class Status { NotDetermined, Authorized, Denied };
    using Callback = std::function<void(Status)>;

    explicit SimulatedTrackingPrompt(engine::Application& app) : app_(&app) {}

    // The prompt of `app` (made on first use).
    static SimulatedTrackingPrompt& Of(engine::Application& app);

    void RequestAuthorization(Callback callback);
    // The player's answer to the prompt on screen; answers every waiting request once.
    void Answer(bool allow);

    bool showing() const { return !waiting_.empty(); }
    Status status() const { return status_; }
    int requests() const { return requests_; }

private:
    engine::Application* app_;
    std::vector<Callback> waiting_;
    Status status_ = Status::NotDetermined;
    int requests_ = 0;
};

}  // namespace sdk
