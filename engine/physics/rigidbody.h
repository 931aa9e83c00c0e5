#pragma once

#include <optional>

#include "engine/maths/quaternion.h"
#include "engine/maths/vector3.h"
#include "engine/objects/component.h"

namespace engine {

namespace detail {
struct BodyEntry;
}

// How AddForce reads its vector: a force or an acceleration acts over the step, an impulse or a
// velocity change acts at once. Force and Impulse are divided by the mass; the other two are not.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Axes a body may not move along or turn about; combine with | and test with &.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
    return static_cast<RigidbodyConstraints>(~static_cast<int>(a) & 126);
}
constexpr RigidbodyConstraints& operator|=(RigidbodyConstraints& a, RigidbodyConstraints b) {
    return a = a | b;
}
constexpr RigidbodyConstraints& operator&=(RigidbodyConstraints& a, RigidbodyConstraints b) {
    return a = a & b;
}
// True when every flag of `flags` is set in `value`.
constexpr bool HasAll(RigidbodyConstraints value, RigidbodyConstraints flags) {
    return (value & flags) == flags;
}

// A simulated body: the colliders on its object and on its children move with it. It joins the
// physics world while it is enabled on an active object.
//
// Forces, impulses and velocity changes added during a fixed step pile up and are applied
// together when the physics steps; velocity() keeps answering the velocity the step started
// with (or the one last set), never the pending changes. Dynamic bodies never fall asleep, so
// nothing a script does to one can be lost on a sleeping body.
class Rigidbody : public Component {
public:
    float mass() const { return mass_; }
    void SetMass(float mass);
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    // A kinematic body follows its transform (or MovePosition) and is not pushed by anything.
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);

    Vector3 velocity() const { return velocity_; }
    void SetVelocity(Vector3 velocity);
    Vector3 angularVelocity() const { return angularVelocity_; }  // radians per second
    void SetAngularVelocity(Vector3 velocity);

    // The body's pose in the simulation; the transform's while the body is not in the world.
    Vector3 position() const;
    Quaternion rotation() const;
    // Moves the body at the next physics step: a kinematic body travels there (pushing what is in
    // its way), a dynamic one is placed there.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

private:
    friend class PhysicsWorld;

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    Vector3 velocity_;
    Vector3 angularVelocity_;

    // What the next step applies, then forgets.
    Vector3 pendingForce_;           // newtons, divided by the mass at the step
    Vector3 pendingAcceleration_;    // acts over the step
    Vector3 pendingImpulse_;         // divided by the mass at the step
    Vector3 pendingVelocityChange_;  // applied as it is
    std::optional<Vector3> pendingPosition_;
    std::optional<Quaternion> pendingRotation_;

    detail::BodyEntry* entry_ = nullptr;  // set while the body is in the world
};

}  // namespace engine
