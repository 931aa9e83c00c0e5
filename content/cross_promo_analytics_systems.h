#pragma once

namespace engine {
class Application;
}

namespace wendrimar {

// The menu scene's cross-promotion manager and the third analytics wrapper (with the players'
// segment placeholder beside it), each a persistent single instance on a kept object of its own,
// so they serve the hotel too and a later menu load's copies remove themselves.
class CrossPromoAnalyticsSystems {
public:
    static constexpr const char* kCrossPromoName = "CrossPromo";
    static constexpr const char* kAnalyticsName = "AppAnalytics";

    static void AddTo(engine::Application& app);
};

}  // namespace wendrimar
