#pragma once

namespace engine {
class Application;
}

namespace wendrimar {

// What the hotel's navigation bake takes as floor and what it leaves out: only the floors are
// walked (the tops of walls and furniture never become floor), and usable objects are left out,
// so that closed doors do not cut the hotel into sealed rooms for the monsters.
class HotelNavigation {
public:
    // Called while a scene is built, before the bake that follows the build.
    static void Configure(engine::Application& app);
};

}  // namespace wendrimar
