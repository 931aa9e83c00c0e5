#pragma once

namespace engine {

class Application;

// Runs the tweens of an application, once per frame.
class TweenManager {
public:
    explicit TweenManager(Application& app) : app_(app) {}
    void Tick();

private:
    [[maybe_unused]] Application& app_;
};

}  // namespace engine
