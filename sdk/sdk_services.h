#pragma once

#include <memory>

#include "sdk/event_analytics_service.h"
#include "sdk/progression_analytics_service.h"

namespace engine {
class Application;
}

namespace sdk {

class SimulatedAnalytics;

// The third-party services an application talks to. Lives in the application's context, so each
// application (each test) has its own. Until something else is installed, both analytics services
// are one SimulatedAnalytics, which records what the game sends.
//
//   sdk::SdkServices::Of(app).eventAnalytics->CustomEvent("App_Started");
//   sdk::SdkServices::Of(app).progressionAnalytics->ProgressionEvent(sdk::ProgressionKind::Start,
//                                                                    "5");
struct SdkServices {
    std::shared_ptr<EventAnalyticsService> eventAnalytics;
    std::shared_ptr<ProgressionAnalyticsService> progressionAnalytics;
    // The recording stand-in when it is the one in use (the default), else null.
    std::shared_ptr<SimulatedAnalytics> simulatedAnalytics;

    // Never returns with a null service.
    static SdkServices& Of(engine::Application& app);
};

}  // namespace sdk
