#pragma once

namespace engine {
class Application;
}

namespace wendrimar {

// The publishing managers the menu scene carries: each a persistent single instance on a kept
// object of its own (its pop-ups as children), so they serve the hotel too and a later menu load's
// copies remove themselves.
class PublishingSystems {
public:
    static constexpr const char* kGameServicesName = "GameServices";
    static constexpr const char* kMonitorName = "ServersSync";
    static constexpr const char* kNoInternetPopUpName = "NoInternetPopUp";

    static void AddTo(engine::Application& app);
};

}  // namespace wendrimar
