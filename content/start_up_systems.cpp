/*
 * Creates the fetcher and the initialiser and gives the latter two callbacks that start the menu
 * flow and the metadata check.
 */
#include "content/start_up_systems.h"

#include "engine/objects/application.h"
#include "publishing/events_system_manager.h"
#include "startup/after_consents_systems_initializers.h"
#include "ui/main_menu_ui_manager.h"

namespace wendrimar {

void StartUpSystems::AddTo(engine::Application& app) {
    app.CreateGameObject(kFetcherName).AddComponent<EventsSystemManager>();
    auto& initializer =
        app.CreateGameObject(kInitializerName).AddComponent<AfterConsentsSystemsInitializers>();
    // The target is looked up at the time of the call, and false tells the caller that none was
    // there to start. The application is captured by reference and must outlive the initialiser.
    initializer.startMainMenuFlow = [&app] {
        MainMenuUIManager* menu = MainMenuUIManager::Instance(app);
        if (menu != nullptr) menu->StartMainMenuFlow();
        return menu != nullptr;
    };
    initializer.startCheckingForMetaData = [&app] {
        EventsSystemManager* fetcher = EventsSystemManager::instance(app);
        if (fetcher != nullptr) fetcher->StartCheckingForMetaData();
        return fetcher != nullptr;
    };
}

}  // namespace wendrimar
