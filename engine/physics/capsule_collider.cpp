/*
 * Each setter stores a changed value before calling ShapeChanged, so whoever reads shape() in
 * response gets the new one; an equal value stops there.
 */
#include "engine/physics/capsule_collider.h"

#include "engine/objects/application.h"

namespace engine {

void CapsuleCollider::SetCenter(Vector3 center) {
    if (center == center_) return;
    center_ = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    if (radius == radius_) return;
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    if (height == height_) return;
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    if (direction < 0 || direction > 2) {
        App().log().Error("A capsule's direction is 0 (X), 1 (Y) or 2 (Z)");
        return;
    }
    if (direction == direction_) return;
    direction_ = direction;
    ShapeChanged();
}

Collider::Shape CapsuleCollider::shape() const {
    Shape s;
    s.kind = Shape::Kind::Capsule;
    s.center = center_;
    s.radius = radius_;
    s.height = height_;
    s.direction = direction_;
    return s;
}

}  // namespace engine
