#pragma once

#include <memory>
#include <vector>

#include "engine/maths/vector3.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

// The bare simulation library holding a copy of a physics world (its statics and its bodies as
// they are at the copy), stepped and ray cast with none of the engine's bookkeeping. It is the
// yardstick benchmarks hold PhysicsWorld against; the game never uses it. Trigger volumes are
// copied but pair with nothing, as a bare world without trigger events would have them: what
// the engine spends finding their overlaps is its own cost, not the library's.
class BulletReferenceWorld {
public:
    explicit BulletReferenceWorld(PhysicsWorld& original);
    ~BulletReferenceWorld();
    BulletReferenceWorld(const BulletReferenceWorld&) = delete;
    BulletReferenceWorld& operator=(const BulletReferenceWorld&) = delete;

    // The copied bodies in the order they joined the original.
    void SetBodyVelocity(int body, Vector3 velocity);
    // Which copied body is the copy of `body`; -1 when it was not in the world.
    int IndexOf(const Rigidbody& body) const;
    Vector3 BodyPosition(int body) const;
    // One ray test of the library's own, nearest hit.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance);
    void Step(float dt);

private:
    struct State;
    std::unique_ptr<State> state_;
    std::vector<const Rigidbody*> originals_;
};

}  // namespace engine
