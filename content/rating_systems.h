#pragma once

namespace engine {
class Application;
class Transform;
}  // namespace engine

namespace wendrimar {

// The rating prompts: the manager on a kept object of its own with its three pop-ups as children,
// so a death in the hotel can prompt too (a later menu load's copy removes itself), and the menu's
// rate-us button.
//
//   Rating (NewRatingManager)
//   +-- RatingPopUp      hidden; Star1..Star5, SubmitBtn, NotNowBtn
//   +-- BeggingPopUp     hidden, iOS; RateBtn, NoBtn
//   +-- GpBeggingPopUp   hidden, Android; RateBtn, NoBtn
class RatingSystems {
public:
    static constexpr const char* kManagerName = "Rating";
    static constexpr const char* kStarsPopUpName = "RatingPopUp";
    static constexpr const char* kBeggingPopUpName = "BeggingPopUp";
    static constexpr const char* kGpBeggingPopUpName = "GpBeggingPopUp";
    static constexpr const char* kRateUsButtonName = "RateUsBtn";
    static constexpr int kStarCount = 5;

    static void AddTo(engine::Application& app);
    // The rate-us button (its label shows and hides with it), under `parent`.
    static void AddRateUsButton(engine::Application& app, engine::Transform* parent);
};

}  // namespace wendrimar
