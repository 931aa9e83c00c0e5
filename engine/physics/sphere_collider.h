#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A sphere around `center`; the largest axis of the world scale scales the radius.
class SphereCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    float radius() const { return radius_; }
    void SetRadius(float radius);

    Shape shape() const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace engine
