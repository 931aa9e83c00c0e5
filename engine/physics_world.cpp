/*
 * Both calls return at once and change nothing in the world.
 */
#include "engine/physics_world.h"

namespace engine {

void PhysicsWorld::Step(float) {}
void PhysicsWorld::DispatchEvents() {}

}  // namespace engine
