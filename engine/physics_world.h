#pragma once

namespace engine {

class Application;

// Rigid bodies, colliders, ray casts, triggers and contacts, stepped by the frame.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Application& app) : app_(app) {}
    void Step(float dt);
    void DispatchEvents();

private:
    [[maybe_unused]] Application& app_;
};

}  // namespace engine
