#pragma once

#include <optional>

#include "engine/maths/bounds.h"
#include "engine/maths/quaternion.h"
#include "engine/maths/vector3.h"
#include "engine/physics/collider.h"

// Private to the physics: a collider's shape placed and scaled in the world, and the exact
// queries against it. Ray and sphere casts and sphere overlaps are answered here in closed form
// rather than through the simulation's margins, so a box face is flat to the last bit.

namespace engine::detail {

struct WorldShape {
    Collider::Shape::Kind kind = Collider::Shape::Kind::Box;
    Vector3 center;            // world position of the shape's centre
    Quaternion rotation;       // world rotation
    Vector3 halfExtents;       // box
    float radius = 0.0f;       // sphere and capsule
    float halfSegment = 0.0f;  // capsule: half the length of the straight core
    int axis = 1;              // capsule core axis in local space

    Bounds Aabb() const;
    // The capsule's core end points in world space.
    Vector3 SegmentA() const;
    Vector3 SegmentB() const;
};

// Scale is applied so that a shape stays its kind: a box by each axis, a sphere by the largest,
// a capsule's height by its own axis and its radius by the larger of the other two.
WorldShape MakeWorldShape(const Collider::Shape& shape, Vector3 position, Quaternion rotation,
                          Vector3 lossyScale);
WorldShape MakeWorldShape(const Collider& collider);

struct ShapeHit {
    float distance = 0.0f;
    Vector3 point;
    Vector3 normal;
};

// Where a sphere of `radius` (0 for a ray) moving from `origin` along the unit `direction` first
// touches the shape within `maxDistance`. None when it starts touching or inside the shape.
std::optional<ShapeHit> CastAgainst(const WorldShape& shape, Vector3 origin, Vector3 direction,
                                    float maxDistance, float radius);

bool OverlapsSphere(const WorldShape& shape, Vector3 center, float radius);

// Whether two placed shapes share a point (touching counts), in closed form: spheres and
// capsules by the distance between their cores, a box by the nearest point of its core
// segment to the box, two boxes by separating axes.
bool Overlaps(const WorldShape& a, const WorldShape& b);

}  // namespace engine::detail
