#include "content/publishing_systems.h"

#include "engine/application.h"
#include "engine/game_object.h"
#include "publishing/game_services_manager.h"

namespace wendrimar {

void PublishingSystems::AddTo(engine::Application& app) {
    app.CreateGameObject(kGameServicesName).AddComponent<GameServicesManager>();
}

}  // namespace wendrimar
