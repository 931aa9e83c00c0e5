#include "content/scene_catalog.h"

#include "content/gameplay_scene.h"
#include "content/main_menu_scene.h"
#include "engine/application.h"
#include "gameplay/progress_save_data.h"

namespace wendrimar {

namespace {
// The consent flow arrives with its own work; until then its scene is an empty stage with a
// camera so that the program has something to load and run.
void BuildPlaceholder(engine::Application& app, const char* name) {
    app.CreateGameObject(std::string(name) + " Camera").SetTag("MainCamera");
}
}  // namespace

void SceneCatalog::RegisterAll(engine::Application& app) {
    app.scenes().Register(kConsentSceneName, [](engine::Application& a) { BuildPlaceholder(a, kConsentSceneName); });
    app.scenes().Register(kMainMenuSceneName, [](engine::Application& a) { MainMenuScene::Build(a); });
    app.scenes().Register(kGameplaySceneName, [](engine::Application& a) { GameplayScene::Build(a); });
}

std::string SceneCatalog::SceneNames() {
    return std::string(kConsentSceneName) + ", " + kMainMenuSceneName + ", " + kGameplaySceneName;
}

std::vector<const char*> SceneCatalog::SavedFiles() { return {ProgressSaveData::kFileName}; }

}  // namespace wendrimar
