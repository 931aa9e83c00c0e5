#include "publishing/app_analytics_manager.h"

#include <gtest/gtest.h>

#include "content/cross_promo_analytics_systems.h"
#include "engine/objects/application.h"
#include "publishing/players_seg_logic.h"
#include "sdk/simulated_analytics.h"

namespace wendrimar {
namespace {

// The wrapper takes every call and never reports itself initialised: a caller waiting for it
// never sends, and nothing it is given reaches the two real services.
TEST(AppAnalyticsManagerTest, NeverInitialisedAndSendsNothing) {
    engine::Application app;
    CrossPromoAnalyticsSystems::AddTo(app);
    app.RunFrame(0.02);
    AppAnalyticsManager* analytics = AppAnalyticsManager::Instance(app);
    ASSERT_NE(analytics, nullptr);
    EXPECT_NE(analytics->gameObject().GetComponent<PlayersSegLogic>(), nullptr);
    sdk::SimulatedAnalytics* services = sdk::SimulatedAnalytics::Of(app);
    ASSERT_NE(services, nullptr);
    services->Clear();

    analytics->InitializeAnalyticsSDK();
    analytics->LogLevelUpEvent("Rooms", 5);
    analytics->LogCustomEvent("Event", "parameter", "value");
    analytics->LogOneParameterCustomEvent("Event");
    app.RunFrame(0.02);
    EXPECT_FALSE(analytics->AnalyticsSdkInitialized());
    EXPECT_TRUE(services->entries().empty());
}

}  // namespace
}  // namespace wendrimar
