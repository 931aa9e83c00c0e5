#pragma once

namespace engine {
class Application;
}

namespace wendrimar {

// What the menu scene carries for the start-up after consent: the initialiser and the remote
// metadata fetcher, each on an object of its own. Both are persistent single instances, so the
// copies a later menu load builds remove themselves.
class StartUpSystems {
public:
    static constexpr const char* kInitializerName = "AfterConsentsSystems";
    static constexpr const char* kFetcherName = "EventsSystem";

    static void AddTo(engine::Application& app);
};

}  // namespace wendrimar
