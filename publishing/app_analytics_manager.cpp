/*
 * Registers the component as the application's persistent single instance on Awake and looks that
 * instance up for callers.
 */
#include "publishing/app_analytics_manager.h"

#include "engine/objects/application.h"
#include "engine/objects/single_instance.h"

namespace wendrimar {

AppAnalyticsManager* AppAnalyticsManager::Instance(engine::Application& app) {
    return engine::LiveInstance<AppAnalyticsManager>(app);
}

void AppAnalyticsManager::Awake() {
    engine::RegisterInstance(*this, engine::InstancePolicy::kPersistentFirst);
}

}  // namespace wendrimar
