#pragma once

#include "engine/maths/vector3.h"

namespace engine {

// Rotations. Euler angles are in degrees and applied about Z, then X, then Y; read back in [0, 360).
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // The rotation whose forward is `forward` and whose up is as close to `up` as it can be.
    // A zero forward gives the identity.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    // The rotation about the vertical axis only that faces `direction` seen from above.
    static Quaternion YawLookRotation(Vector3 direction);
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    static float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The angle in degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

    Vector3 eulerAngles() const;
    Quaternion normalized() const;

    Quaternion operator*(Quaternion o) const;
    Vector3 operator*(Vector3 v) const;
    bool operator==(const Quaternion& o) const { return Dot(*this, o) > 1.0f - 1e-6f; }
};

}  // namespace engine
