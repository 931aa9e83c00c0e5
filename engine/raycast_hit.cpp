/*
 * With a body on a parent and the collider on its child, transform() gives the parent's and
 * gameObject() the child; a default hit gives null for both.
 */
#include "engine/raycast_hit.h"

#include "engine/collider.h"
#include "engine/game_object.h"
#include "engine/rigidbody.h"

namespace engine {

Transform* RaycastHit::transform() const {
    if (rigidbody != nullptr) return &rigidbody->transform();
    return collider != nullptr ? &collider->transform() : nullptr;
}

GameObject* RaycastHit::gameObject() const {
    return collider != nullptr ? &collider->gameObject() : nullptr;
}

}  // namespace engine
