#include "content/scene_catalog.h"

#include "content/consent_scene.h"
#include "content/gameplay_scene.h"
#include "content/main_menu_scene.h"
#include "app/script_runner.h"
#include "engine/application.h"
#include "engine/navigation_system.h"

namespace wendrimar {

void SceneCatalog::RegisterAll(engine::Application& app) {
    app.settings().SetIdentifier(kPackageIdentifier);
    app.scenes().Register(kConsentSceneName, [](engine::Application& a) { ConsentScene::Build(a); });
    app.scenes().Register(kMainMenuSceneName, [](engine::Application& a) { MainMenuScene::Build(a); });
    app.scenes().Register(kGameplaySceneName, [](engine::Application& a) { GameplayScene::Build(a); });
}

std::string SceneCatalog::SceneNames() {
    return std::string(kConsentSceneName) + ", " + kMainMenuSceneName + ", " + kGameplaySceneName;
}

std::vector<const char*> SceneCatalog::SavedFiles() {
    return {"metaProgressData.json", "gameServices.json"};
}

void SceneCatalog::ConfigureScriptRunner(engine::Application& app, ScriptRunner& runner) {
    // Walking follows the navigation mesh baked from the scene's floors; where there is none
    // (a scene with no floor), the runner walks straight at its target.
    runner.pathFinder = [&app](engine::Vector3 from, engine::Vector3 to) {
        if (app.navigation().mesh() == nullptr) return std::vector<engine::Vector3>{to};
        return app.navigation().FindPath(from, to);
    };
}

}  // namespace wendrimar
