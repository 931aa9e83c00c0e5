#pragma once

namespace engine {
class Application;
class Transform;
}  // namespace engine

namespace wendrimar {

// The social links: the manager on a kept object of its own (a later menu load's copy removes
// itself) and the menu's three buttons, YouTube, Discord and Twitter, each following it.
class SocialSystems {
public:
    static constexpr const char* kManagerName = "SocialMedia";
    static constexpr const char* kYoutubeButtonName = "YoutubeBtn";
    static constexpr const char* kDiscordButtonName = "DiscordBtn";
    static constexpr const char* kTwitterButtonName = "TwitterBtn";

    static void AddTo(engine::Application& app);
    static void AddButtons(engine::Application& app, engine::Transform* parent);
};

}  // namespace wendrimar
