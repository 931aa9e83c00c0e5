#include "content/start_up_systems.h"

#include "engine/objects/application.h"
#include "publishing/events_system_manager.h"
#include "startup/after_consents_systems_initializers.h"

namespace wendrimar {

void StartUpSystems::AddTo(engine::Application& app) {
    app.CreateGameObject(kFetcherName).AddComponent<EventsSystemManager>();
    app.CreateGameObject(kInitializerName).AddComponent<AfterConsentsSystemsInitializers>();
}

}  // namespace wendrimar
