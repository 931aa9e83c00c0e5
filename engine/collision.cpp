/*
 * Finds what a collision touched: the object comes from the collider alone, the transform from the
 * rigidbody first, and null when neither pointer helps.
 */
#include "engine/collision.h"

#include "engine/collider.h"
#include "engine/game_object.h"
#include "engine/rigidbody.h"

namespace engine {

GameObject* Collision::gameObject() const {
    return collider != nullptr ? &collider->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    if (rigidbody != nullptr) return &rigidbody->transform();
    return collider != nullptr ? &collider->transform() : nullptr;
}

}  // namespace engine
