/*
 * Tells the scene manager how to build each of the game's scenes and lists what the game saves on
 * disk.
 */
#include "content/scene_catalog.h"

#include "sdk/simulated_game_services.h"

#include "content/consent_scene.h"
#include "content/gameplay_scene.h"
#include "content/main_menu_scene.h"
#include "engine/objects/application.h"
#include "engine/objects/application_settings.h"
#include "engine/objects/scene_manager.h"
#include "gameplay/progress_save_data.h"
#include "publishing/downloaded_pictures.h"

namespace wendrimar {

void SceneCatalog::RegisterAll(engine::Application& app) {
    app.settings().SetIdentifier(kPackageIdentifier);
    app.scenes().Register(kConsentSceneName, [](engine::Application& a) { ConsentScene::Build(a); });
    app.scenes().Register(kMainMenuSceneName, [](engine::Application& a) { MainMenuScene::Build(a); });
    app.scenes().Register(kGameplaySceneName, [](engine::Application& a) { GameplayScene::Build(a); });
}

// The order is written out by hand here, so a scene added to RegisterAll must be added here as
// well.
std::string SceneCatalog::SceneNames() {
    return std::string(kConsentSceneName) + ", " + kMainMenuSceneName + ", " + kGameplaySceneName;
}

std::vector<const char*> SceneCatalog::SavedFolders() { return {DownloadedPictures::kFolder}; }

// The names come from the classes themselves, so a renamed file is followed, but a new saved file
// stays behind after --fresh until it is listed.
std::vector<const char*> SceneCatalog::SavedFiles() { return {ProgressSaveData::kFileName, sdk::SimulatedGameServices::kFileName}; }

}  // namespace wendrimar
