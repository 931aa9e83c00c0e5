#pragma once

namespace engine {
class Application;
}

namespace wendrimar {

// Whether the game is drawn on more than the device's own display.
class MultiDisplayUtils {
public:
    // False with a single display; otherwise true exactly when a display after the first is on.
    static bool IsMultiDisplay(engine::Application& app);
};

}  // namespace wendrimar
