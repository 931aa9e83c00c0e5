/*
 * The transform follows the other body when there is one, the object always the other collider;
 * without the pointers needed, both give null.
 */
#include "engine/physics/collision.h"

#include "engine/objects/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

GameObject* Collision::gameObject() const {
    return collider != nullptr ? &collider->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    if (rigidbody != nullptr) return &rigidbody->transform();
    return collider != nullptr ? &collider->transform() : nullptr;
}

}  // namespace engine
