/*
 * The transform leads to the body that moves, the object to the collider itself; a default hit,
 * with both pointers null, gives null twice.
 */
#include "engine/physics/raycast_hit.h"

#include "engine/objects/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

Transform* RaycastHit::transform() const {
    if (rigidbody != nullptr) return &rigidbody->transform();
    return collider != nullptr ? &collider->transform() : nullptr;
}

GameObject* RaycastHit::gameObject() const {
    return collider != nullptr ? &collider->gameObject() : nullptr;
}

}  // namespace engine
