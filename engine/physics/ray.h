#pragma once

#include "engine/maths/vector3.h"

namespace engine {

// A half line: where it starts and which way it points. The direction is kept normalised (a
// zero direction stays zero, which ray casts treat as hitting nothing).
struct Ray {
    Vector3 origin;
    Vector3 direction;

    Ray() = default;
    Ray(Vector3 origin_, Vector3 direction_)
        : origin(origin_), direction(direction_.normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
