#pragma once

#include <string>
#include <vector>

namespace engine {
class Application;
}

namespace sdk {

// The rate-box package: on Android its own rating dialog (its texts and its logic, nothing comes
// back to the game), on iOS the system's review request. Nothing is drawn here: each call is
// recorded and traced as "sdk", so a run shows which prompt the player would have met.
class SimulatedRateBox {
public:
    explicit SimulatedRateBox(engine::Application& app) : app_(&app) {}
    static SimulatedRateBox& Of(engine::Application& app);

    // Shows the platform's prompt: the dialog on Android, the review request on iOS.
    void ShowRatingDialog();

    // "android dialog" or "ios review request", one per call, in order.
    const std::vector<std::string>& prompts() const { return prompts_; }

private:
    engine::Application* app_;
    std::vector<std::string> prompts_;
};

}  // namespace sdk
