#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A capsule along one local axis (`direction` 0 = X, 1 = Y, 2 = Z), `height` from end to end
// (never less than its diameter). The scale along the axis scales the height, the larger of the
// other two the radius.
class CapsuleCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    int direction() const { return direction_; }
    void SetDirection(int direction);

    Shape shape() const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
