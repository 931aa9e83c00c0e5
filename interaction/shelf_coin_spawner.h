#pragma once

#include <functional>

#include "engine/maths/vector3.h"
#include "engine/objects/component.h"

namespace engine {
class Application;
class GameObject;
class Transform;
}  // namespace engine

namespace wendrimar {

// Puts a gold coin on a shelf when a scene event asks (the shelf slides open). Each call places
// another coin at the same spot, relative to the spawner.
class ShelfCoinSpawner final : public engine::Component {
public:
    using Template = std::function<engine::GameObject&(engine::Application&, engine::Transform*)>;

    // Scene values.
    Template _coinPrefab;
    engine::Vector3 _localSpawnPosition{0.0f, -0.0004f, -0.00085f};
    engine::Vector3 _localSpawnRotation{-90.0f, 90.0f, 90.0f};
    engine::Vector3 _localSpawnScale{0.02f, 0.02f, 0.02f};

    // Scene binding. Returns the coin's object, or null without a template.
    engine::GameObject* SpawnCoin();
};

}  // namespace wendrimar
