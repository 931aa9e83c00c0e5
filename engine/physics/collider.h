#pragma once

#include "engine/maths/bounds.h"
#include "engine/maths/vector3.h"
#include "engine/objects/component.h"

namespace engine {

class Rigidbody;

namespace detail {
struct ColliderEntry;
}

// A shape in the physics world. It is in the world while it is enabled on an active object;
// switching it off (or its object) takes it out at once, and no trigger exit is sent for it.
// It moves with the nearest enabled Rigidbody on its object or its parents, else it is static
// (a static collider still follows its transform, checked at every physics step).
class Collider : public Component {
public:
    // The shape as the subclass describes it, in the collider's local space before scaling.
    struct Shape {
        enum class Kind { Box, Sphere, Capsule };
        Kind kind = Kind::Box;
        Vector3 center;
        Vector3 size = Vector3::one();  // box
        float radius = 0.5f;            // sphere and capsule
        float height = 2.0f;            // capsule, end to end
        int direction = 1;              // capsule axis: 0 = X, 1 = Y, 2 = Z
    };

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);

    Rigidbody* attachedRigidbody() const;
    // The world-space box around the shape at the transform's current pose.
    Bounds bounds() const;

    virtual Shape shape() const = 0;

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

protected:
    Collider() = default;
    // Subclasses call this when a value of their shape changes.
    void ShapeChanged();

private:
    friend class PhysicsWorld;

    bool isTrigger_ = false;
    detail::ColliderEntry* entry_ = nullptr;  // set while the collider is in the world
};

}  // namespace engine
