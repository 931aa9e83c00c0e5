#pragma once

#include <functional>
#include <string>

namespace engine {
class Application;
}

namespace sdk {

// The cross-promotion package: a pop-up that advertises the maker's other games. It is
// initialised once with a completion (a success flag and a message), then shows its pop-up when
// asked, either by its own display rules or forced past them. Here there are no rules: every
// show is a shown pop-up. Scripts steer whether the initialisation succeeds
// (`cross-promo init ok|fail`); every call is recorded and traced as "sdk". Answers come at once,
// on the main thread.
class SimulatedCrossPromo {
public:
    using InitCallback = std::function<void(bool success, const std::string& message)>;

    explicit SimulatedCrossPromo(engine::Application& app) : app_(&app) {}
    static SimulatedCrossPromo& Of(engine::Application& app);

    // --- What the game calls -----------------------------------------------------------------
    void Initialize(InitCallback callback);
    void ShowPopUp();
    void ForceShowPopUp();

    // --- What scripts and tests steer -----------------------------------------------------------
    void SetInitSucceeds(bool succeeds) { initSucceeds_ = succeeds; }

    // --- What was asked -------------------------------------------------------------------------
    int initializations() const { return initializations_; }
    int popUpsShown() const { return popUpsShown_; }
    int popUpsForced() const { return popUpsForced_; }

private:
    engine::Application* app_;
    bool initSucceeds_ = true;
    int initializations_ = 0;
    int popUpsShown_ = 0;
    int popUpsForced_ = 0;
};

}  // namespace sdk
