#pragma once

#include <vector>

#include "engine/maths/vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;
class GameObject;

// One point where two colliders touch, seen from the object that receives the event: the normal
// points from the other collider towards this one.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    float separation = 0.0f;  // negative while the shapes overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What OnCollisionEnter reports, seen from the receiver. The pointers are good for the call only.
struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the other collider's body, if any
    // The other body's velocity minus this one's, as they were when the step began.
    Vector3 relativeVelocity;
    Vector3 impulse;  // the total impulse the solver applied to resolve the contact
    std::vector<ContactPoint> contacts;

    // The other collider's object, and the other body's transform (else the collider's).
    GameObject* gameObject() const;
    Transform* transform() const;
    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const {
        return contacts[static_cast<std::size_t>(index)];
    }
};

}  // namespace engine
