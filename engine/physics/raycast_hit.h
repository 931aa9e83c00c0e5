#pragma once

#include "engine/maths/vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;
class GameObject;

// Whether trigger colliders count for a query. UseGlobal takes the global default, which is that
// they do: a query that must see through volumes says so where it is made.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// What a ray or sphere cast hit. The pointers are only good for the frame the cast ran in; keep a
// Ref if the hit has to be remembered.
struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the body the collider belongs to, if any
    Vector3 point;                   // where the surface was touched, world space
    Vector3 normal;                  // the surface normal there
    float distance = 0.0f;           // from the origin along the direction

    // The body's transform when the collider belongs to one, else the collider's own, so a hit on
    // any part of a compound body leads to the object that moves. gameObject() is always the
    // collider's object.
    Transform* transform() const;
    GameObject* gameObject() const;
};

}  // namespace engine
