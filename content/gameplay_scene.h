#pragma once

namespace engine {
class Application;
}

namespace wendrimar {

// The "Gameplay" scene: the hotel's hundred rooms from the layout table, the player, the touch
// interface and the run manager, wired the way the level was set up in the editor.
class GameplayScene {
public:
    static void Build(engine::Application& app);
};

}  // namespace wendrimar
