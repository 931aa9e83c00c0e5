/*
 * Finds an application's analytics services in its context and fills whichever is null from one
 * shared recorder; with both already set, no recorder is made.
 */
#include "sdk/sdk_services.h"

#include "engine/objects/application.h"
#include "engine/objects/context.h"
#include "sdk/simulated_analytics.h"

namespace sdk {

SdkServices& SdkServices::Of(engine::Application& app) {
    SdkServices& services = app.context().Get<SdkServices>();
    if (services.eventAnalytics && services.progressionAnalytics) return services;
    // A service nobody installed is the recorder.
    if (!services.simulatedAnalytics)
        services.simulatedAnalytics = std::make_shared<SimulatedAnalytics>(app);
    const std::shared_ptr<SimulatedAnalytics>& recorder = services.simulatedAnalytics;
    // This pointer aliases the recorder: it points at the inner service but shares ownership of
    // the whole recorder, which therefore outlives its services' users.
    if (!services.eventAnalytics)
        services.eventAnalytics =
            std::shared_ptr<EventAnalyticsService>(recorder, &recorder->eventAnalytics());
    if (!services.progressionAnalytics)
        services.progressionAnalytics = std::shared_ptr<ProgressionAnalyticsService>(
            recorder, &recorder->progressionAnalytics());
    return services;
}

}  // namespace sdk
