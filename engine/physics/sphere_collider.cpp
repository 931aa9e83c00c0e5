/*
 * Each setter ignores an equal value and otherwise stores it before calling ShapeChanged, so
 * shape() already answers with the new value by then.
 */
#include "engine/physics/sphere_collider.h"

namespace engine {

void SphereCollider::SetCenter(Vector3 center) {
    if (center == center_) return;
    center_ = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    if (radius == radius_) return;
    radius_ = radius;
    ShapeChanged();
}

Collider::Shape SphereCollider::shape() const {
    Shape s;
    s.kind = Shape::Kind::Sphere;
    s.center = center_;
    s.radius = radius_;
    return s;
}

}  // namespace engine
