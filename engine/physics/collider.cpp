/*
 * Registers a collider with the physics world while it is enabled, and reports trigger and shape
 * changes only once entry_ is set.
 */
#include "engine/physics/collider.h"

#include "engine/objects/application.h"
#include "engine/physics/bullet_world_shape.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

void Collider::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    if (entry_ != nullptr) App().physics().OnColliderChanged(*this);
}

// Starts at the collider's own object, so the nearest enabled body wins; a disabled one is passed
// over for those further up.
Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* t = &transform(); t != nullptr; t = t->parent())
        if (auto* rb = t->gameObject().GetComponent<Rigidbody>(); rb != nullptr && rb->enabled())
            return rb;
    return nullptr;
}

// Built from the current transform on every call, not from a pose the simulation cached.
Bounds Collider::bounds() const {
    return detail::MakeWorldShape(*this).Aabb();
}

void Collider::OnEnable() {
    App().physics().Register(*this);
}
void Collider::OnDisable() {
    App().physics().Unregister(*this);
}
void Collider::OnDestroy() {
    App().physics().Unregister(*this);
}

void Collider::ShapeChanged() {
    if (entry_ != nullptr) App().physics().OnColliderChanged(*this);
}

}  // namespace engine
