#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A box, `size` across, centred on `center` in the object's local space; the world scale applies.
class BoxCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    Vector3 size() const { return size_; }
    void SetSize(Vector3 size);

    Shape shape() const override;

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
};

}  // namespace engine
