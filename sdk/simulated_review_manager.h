#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/objects/component.h"

namespace engine {
class Application;
}

namespace sdk {

// A prepared review flow, as the store hands it out; good for one launch.
struct ReviewInfo {
    std::uint64_t id = 0;
};

// The store's in-app review: ask for review info, then launch the review flow with it. Both steps
// answer later (kAnswerSeconds of real time, in a later frame), with a result or an error; scripts
// decide which (`review info ok|error`, `review flow ok|error`). The store decides by itself
// whether its sheet shows, so a finished flow says nothing about what the player did. Every call
// and answer is recorded and traced as "sdk". A component, so that its answers arrive on the main
// thread in the frame, and end with the object that asked.
class SimulatedReviewManager : public engine::Component {
public:
    static constexpr double kAnswerSeconds = 1.0;

    // How the store answers, for every review manager of one application.
    struct Steering {
        bool infoSucceeds = true;
        bool flowSucceeds = true;
    };
    static Steering& SteeringOf(engine::Application& app);

    // The info, or none and the error's text.
    using InfoCallback = std::function<void(std::optional<ReviewInfo>, const std::string&)>;
    // Whether the flow finished, or the error's text.
    using FlowCallback = std::function<void(bool, const std::string&)>;

    void RequestReviewFlow(InfoCallback done);
    // An info that was never handed out, or was used already, ends in an error.
    void LaunchReviewFlow(ReviewInfo info, FlowCallback done);

    void Update() override;

    // "request info", "info ready 1", "info error", "launch flow 1", "flow finished", "flow error".
    const std::vector<std::string>& calls() const { return calls_; }

private:
    struct Answer {
        double due = 0.0;
        std::int64_t afterFrame = 0;
        std::function<void()> run;
    };

    void Record(std::string what);
    void Later(std::function<void()> run);

    std::vector<Answer> answers_;
    std::vector<std::uint64_t> unusedInfos_;
    std::uint64_t nextInfoId_ = 1;
    std::vector<std::string> calls_;
};

}  // namespace sdk
