/*
 * Runs the start-up in a fixed order: the menu preference, the two wired hooks, both analytics
 * services, then the events, which need those services initialised. Awake registers the instance
 * that Instance looks up.
 */
#include "startup/after_consents_systems_initializers.h"

#include "engine/files/preferences.h"
#include "engine/objects/application.h"
#include "engine/objects/application_settings.h"
#include "engine/objects/single_instance.h"
#include "sdk/sdk_services.h"

namespace wendrimar {

AfterConsentsSystemsInitializers* AfterConsentsSystemsInitializers::Instance(
    engine::Application& app) {
    return engine::LiveInstance<AfterConsentsSystemsInitializers>(app);
}

void AfterConsentsSystemsInitializers::Awake() {
    engine::RegisterInstance(*this, engine::InstancePolicy::kPersistentFirst);
}

void AfterConsentsSystemsInitializers::Start() {
    // The flag is raised before the work begins, so a repeated Start on this object does nothing.
    if (SystemsHaveBeenInitialized) return;
    SystemsHaveBeenInitialized = true;
    engine::Application& app = App();
    app.prefs().SetInt(kMenuFromGameplayPrefKey, 1);
    // Calling an empty std::function throws, so emptiness is tested first. An empty hook or a
    // false answer leaves a trace line, and the start-up goes on.
    if (!startMainMenuFlow || !startMainMenuFlow())
        app.trace().Record("startup", "MainMenuUIManager skipped: no live instance");
    if (!startCheckingForMetaData || !startCheckingForMetaData())
        app.trace().Record("startup", "EventsSystemManager skipped: no live instance");
    sdk::SdkServices& services = sdk::SdkServices::Of(app);
    services.progressionAnalytics->Initialize();
    services.eventAnalytics->Initialize();
    services.eventAnalytics->StartPushNotifications();
    // Only the key's presence counts, not its value. It is set before the events, so an event call
    // that throws does not leave it unset.
    if (!app.prefs().HasKey(kUniqueUserPrefKey)) {
        app.prefs().SetInt(kUniqueUserPrefKey, 1);
        const std::string& id = app.settings().identifier();
        services.progressionAnalytics->ProgressionEvent(sdk::ProgressionKind::Complete,
                                                        "1_Unique_User");
        services.progressionAnalytics->ProgressionEvent(sdk::ProgressionKind::Start, id);
        services.eventAnalytics->CustomEvent("AppIdentifier", "Key=" + id + ";");
    }
    services.eventAnalytics->CustomEvent("App_Started");
}

}  // namespace wendrimar
