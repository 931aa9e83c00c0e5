#pragma once

#include "engine/maths/vector3.h"

namespace wendrimar {

// The shape of a capsule as the scene stores it: centre, radius, height and the axis index it
// stands along (0 = x, 1 = y, 2 = z).
struct CapsuleColliderParameters {
    engine::Vector3 theCenter;
    float theRadius = 0.0f;
    float theHeight = 0.0f;
    int theDirection = 0;
};

}  // namespace wendrimar
