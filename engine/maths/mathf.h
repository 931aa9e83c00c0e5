#pragma once

#include <algorithm>
#include <cmath>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// Below this length a vector counts as zero and normalises to zero rather than to noise.
inline constexpr float kNormalizeEpsilon = 0.00001f;

inline float Clamp(float v, float lo, float hi) { return std::max(lo, std::min(hi, v)); }
inline int Clamp(int v, int lo, int hi) { return std::max(lo, std::min(hi, v)); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float InverseLerp(float a, float b, float v) {
    return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
}
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
// Wraps t into [0, length).
inline float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
// The shortest signed difference between two angles in degrees, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8.0f);
}
// Angles read back in [0, 360).
inline float NormalizeAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0.0f) a += 360.0f;
    if (a >= 360.0f) a -= 360.0f;
    return a;
}

}  // namespace engine::Mathf
