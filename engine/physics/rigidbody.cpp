/*
 * Holds a body's settings and requests, and tells the physics world when a setting changes.
 * Setters store the value first and then call OnBodyChanged, but only while entry_ is set, that
 * is, while the body is in the world. Velocities, moves and forces are only recorded here, without
 * a call to the world. Values that are not finite are refused, so they do not reach the
 * simulation.
 */
#include "engine/physics/rigidbody.h"

#include <cmath>

#include "engine/objects/application.h"
#include "engine/physics/bullet_world_impl.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {
bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
// A body's mass never reaches zero: the simulation would take it for an immovable one.
constexpr float kMinimumMass = 1e-7f;
}  // namespace

void Rigidbody::SetMass(float mass) {
    if (!std::isfinite(mass)) {
        App().log().Error("A rigid body's mass must be a finite number");
        return;
    }
    // Zero and negative masses are raised to the minimum rather than refused: both 0 and -3 become
    // 1e-7.
    mass_ = std::max(mass, kMinimumMass);
    if (entry_ != nullptr) App().physics().OnBodyChanged(*this);
}

void Rigidbody::SetDrag(float drag) {
    if (!std::isfinite(drag)) return;
    drag_ = std::max(0.0f, drag);
    if (entry_ != nullptr) App().physics().OnBodyChanged(*this);
}

void Rigidbody::SetAngularDrag(float drag) {
    if (!std::isfinite(drag)) return;
    angularDrag_ = std::max(0.0f, drag);
    if (entry_ != nullptr) App().physics().OnBodyChanged(*this);
}

void Rigidbody::SetUseGravity(bool use) {
    if (use == useGravity_) return;
    useGravity_ = use;
    if (entry_ != nullptr) App().physics().OnBodyChanged(*this);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (kinematic == isKinematic_) return;
    // Must be stored before OnBodyChanged runs, because that call compares isKinematic() with the
    // kind the entry was built with to decide on a rebuild.
    isKinematic_ = kinematic;
    if (kinematic) {
        // A kinematic body goes where it is put; what it was doing as a dynamic one is over.
        velocity_ = angularVelocity_ = Vector3::zero();
        pendingForce_ = pendingAcceleration_ = pendingImpulse_ = pendingVelocityChange_ =
            Vector3::zero();
    }
    if (entry_ != nullptr) App().physics().OnBodyChanged(*this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    if (constraints == constraints_) return;
    // Bits outside FreezeAll are dropped before the value is stored.
    constraints_ = constraints & RigidbodyConstraints::FreezeAll;
    if (entry_ != nullptr) App().physics().OnBodyChanged(*this);
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (!Finite(velocity)) {
        App().log().Error("A rigid body's velocity must be finite");
        return;
    }
    velocity_ = velocity;
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    if (!Finite(velocity)) {
        App().log().Error("A rigid body's angular velocity must be finite");
        return;
    }
    angularVelocity_ = velocity;
}

Vector3 Rigidbody::position() const {
    // In the world the entry's pose answers, which can differ from the transform when a script has
    // just moved it; outside the world only the transform is left.
    return entry_ != nullptr ? entry_->position : transform().position();
}

Quaternion Rigidbody::rotation() const {
    return entry_ != nullptr ? entry_->rotation : transform().rotation();
}

void Rigidbody::MovePosition(Vector3 position) {
    if (!Finite(position)) {
        App().log().Error("A rigid body cannot move to a position that is not finite");
        return;
    }
    // Only a request: the transform does not move during this call, and a second call made before
    // the request is used replaces the first.
    pendingPosition_ = position;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (!std::isfinite(rotation.x) || !std::isfinite(rotation.y) || !std::isfinite(rotation.z) ||
        !std::isfinite(rotation.w)) {
        App().log().Error("A rigid body cannot turn to a rotation that is not finite");
        return;
    }
    // Normalised here, so callers may pass a quaternion whose length has drifted from one.
    pendingRotation_ = rotation.normalized();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (!Finite(force)) {
        App().log().Error("A force added to a rigid body must be finite");
        return;
    }
    if (isKinematic_) return;  // nothing pushes a kinematic body
    switch (mode) {
        case ForceMode::Force:
            // Calls add up, with one sum for each mode: forces of (0, 10, 0) and (0, 5, 0) leave
            // (0, 15, 0) pending, and an impulse does not mix with them.
            pendingForce_ += force;
            break;
        case ForceMode::Acceleration:
            pendingAcceleration_ += force;
            break;
        case ForceMode::Impulse:
            pendingImpulse_ += force;
            break;
        case ForceMode::VelocityChange:
            pendingVelocityChange_ += force;
            break;
    }
}

void Rigidbody::OnEnable() {
    App().physics().Register(*this);
}
void Rigidbody::OnDisable() {
    App().physics().Unregister(*this);
}
void Rigidbody::OnDestroy() {
    App().physics().Unregister(*this);
}

}  // namespace engine
