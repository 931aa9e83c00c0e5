#include "content/publishing_systems.h"

#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "publishing/game_services_manager.h"
#include "publishing/servers_synchronization_manager.h"

namespace wendrimar {

void PublishingSystems::AddTo(engine::Application& app) {
    app.CreateGameObject(kGameServicesName).AddComponent<GameServicesManager>();

    // The no-internet pop-up has no buttons: it closes by itself when the connection is back.
    engine::GameObject& monitorObj = app.CreateGameObject(kMonitorName);
    engine::GameObject& popUp = app.CreateGameObject(kNoInternetPopUpName, &monitorObj.transform());
    auto& monitor = monitorObj.AddComponent<ServersSynchronizationManager>();
    monitor._serversMsgUICanvasObj = engine::Ref<engine::GameObject>(popUp);
}

}  // namespace wendrimar
