/*
 * Holds a box's centre and size and hands them out as a Shape; its setters call ShapeChanged only
 * when the value differs.
 */
#include "engine/physics/box_collider.h"

namespace engine {

void BoxCollider::SetCenter(Vector3 center) {
    if (center == center_) return;
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(Vector3 size) {
    if (size == size_) return;
    size_ = size;
    ShapeChanged();
}

Collider::Shape BoxCollider::shape() const {
    Shape s;
    s.kind = Shape::Kind::Box;
    s.center = center_;
    s.size = size_;
    return s;
}

}  // namespace engine
