#pragma once

#include <string>

#include "content/main_menu_scene.h"
#include "engine/files/preferences.h"
#include "engine/objects/application.h"
#include "engine/objects/application_settings.h"
#include "engine/objects/scene_manager.h"
#include "engine/widgets/ui_driver.h"
#include "startup/direct_ads_manager.h"

namespace wendrimar::testing {

// The menu scene from its factory, offline, with the direct ads manager the first scene would
// have left behind (unless told otherwise). Preferences set before Open are what the menu finds.
struct PrivacyMenuWorld {
    static constexpr double kFrame = 1.0 / 64;
    static constexpr const char* kMenuOptions = "MainMenuCanvas/MenuPanel/PrivacyOptions/PrivacyOptionsBtn";
    static constexpr const char* kMenuOptionsHolder = "MainMenuCanvas/MenuPanel/PrivacyOptions";
    static constexpr const char* kMenuPolicy = "MainMenuCanvas/MenuPanel/PrivacyPolicyBtn";
    static constexpr const char* kSettingsPanel = "MainMenuCanvas/SettingsPanel";
    static constexpr const char* kSettingsOptions =
        "MainMenuCanvas/SettingsPanel/SettingsPopUp/PrivacyOptions/PrivacyOptionsBtn";
    static constexpr const char* kNoticeBox = "MainMenuCanvas/PpNoticeBox";

    engine::Application app;
    engine::UiDriver ui{app};

    explicit PrivacyMenuWorld(bool withDirectAds = true) {
        app.settings().SetReachable(false);
        app.scenes().Register("Consent", [withDirectAds](engine::Application& a) {
            if (withDirectAds) a.CreateGameObject("DirectAds").AddComponent<DirectAdsManager>();
        });
        app.scenes().Register("MainMenu", [](engine::Application& a) { MainMenuScene::Build(a); });
        app.scenes().Register("Gameplay", [](engine::Application&) {});
    }
    // The first scene, then the menu (or a scene registered in its place); the menu's objects
    // have started when it returns.
    void Open(const char* menu = "MainMenu") {
        app.scenes().LoadScene("Consent");
        app.RunFrame(kFrame);
        app.scenes().LoadScene(menu);
        Run(2);
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) app.RunFrame(kFrame);
    }
    DirectAdsManager& ads() { return *DirectAdsManager::Instance(app); }
    engine::GameObject& Object(const std::string& path) { return *ui.FindObject(path); }
};

}  // namespace wendrimar::testing
