#pragma once

#include "engine/vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;
class GameObject;

// Whether trigger colliders count for a query. UseGlobal follows the engine convention's global
// default, which is that they do.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// What a ray or sphere cast hit. The pointers are only good for the frame the cast ran in; keep a
// Ref if the hit has to be remembered.
struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the body the collider belongs to, if any
    Vector3 point;                   // where the surface was touched, world space
    Vector3 normal;                  // the surface normal there
    float distance = 0.0f;           // from the origin along the direction

    // As the engine convention has it: the body's transform when the collider belongs to one,
    // else the collider's own. gameObject() is always the collider's object.
    Transform* transform() const;
    GameObject* gameObject() const;
};

}  // namespace engine
