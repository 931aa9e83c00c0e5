#pragma once

#include <string>
#include <vector>

namespace engine {
class Application;
}

namespace wendrimar {

inline constexpr const char* kConsentSceneName = "Consent";
inline constexpr const char* kMainMenuSceneName = "MainMenu";
inline constexpr const char* kGameplaySceneName = "Gameplay";
// The package identifier of the build, as the stores and the analytics know it.
inline constexpr const char* kPackageIdentifier = "com.tolvessa.wendrimar";

// Registers the scenes of the build in their build-index order: the consent scene (0),
// "MainMenu" (1) and "Gameplay" (2).
class SceneCatalog {
public:
    static void RegisterAll(engine::Application& app);
    // The files the game saves in the data folder (what --fresh forgets with the preferences).
    static std::vector<const char*> SavedFiles();
    // The folders whose files --fresh forgets as well (the downloaded pictures).
    static std::vector<const char*> SavedFolders();
    // The registered scene names in build order, for messages: "Consent, MainMenu, Gameplay".
    static std::string SceneNames();
};

}  // namespace wendrimar
