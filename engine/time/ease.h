/*
 * Maps linear progress to eased progress with one closed formula per curve. Two early returns
 * settle both ends before the switch, and the two-branch InOut cases double the progress first,
 * then join an ease-in half to an ease-out half at 0.5.
 */
#pragma once

#include <cmath>

#include "engine/maths/mathf.h"

namespace engine {

// Easing functions for tweens, named the way the game's scripts name them.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
};

// Tweens start with this ease unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased progress for a linear progress `t` in [0, 1]. Exactly 0 at 0 and exactly 1 at 1, so
// that a finished tween lands on its end value; the Back eases overshoot in between.
inline float EasedValue(Ease ease, float t) {
    // Needed for exact ends: the InExpo formula gives about 0.001 at 0, and OutExpo about 0.999 at
    // 1.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    constexpr float kBack = 1.70158f;
    // InOutBack squeezes each half into half the range, so it uses a larger constant for its
    // overshoot.
    constexpr float kBackInOut = kBack * 1.525f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * Mathf::PI * 0.5f);
        case Ease::OutSine:
            return std::sin(t * Mathf::PI * 0.5f);
        case Ease::InOutSine:
            return -0.5f * (std::cos(Mathf::PI * t) - 1.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2.0f);
        case Ease::InOutQuad: {
            float u = t * 2.0f;
            if (u < 1.0f) return 0.5f * u * u;
            u -= 1.0f;
            // At t = 0.75, u is 0.5 here and the result is 0.875.
            return -0.5f * (u * (u - 2.0f) - 1.0f);
        }
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::InOutCubic: {
            float u = t * 2.0f;
            if (u < 1.0f) return 0.5f * u * u * u;
            // Shifts u to run from -1 to 0, so the cube rises to 0 at the end; t = 0.75 gives u =
            // -0.5 and 0.9375.
            u -= 2.0f;
            return 0.5f * (u * u * u + 2.0f);
        }
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            float u = t - 1.0f;
            return -(u * u * u * u - 1.0f);
        }
        case Ease::InOutQuart: {
            float u = t * 2.0f;
            if (u < 1.0f) return 0.5f * u * u * u * u;
            u -= 2.0f;
            // The even power loses the sign of u, hence the negated form; t = 0.75 gives 0.96875.
            return -0.5f * (u * u * u * u - 2.0f);
        }
        case Ease::InExpo:
            return std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo: {
            float u = t * 2.0f;
            if (u < 1.0f) return 0.5f * std::pow(2.0f, 10.0f * (u - 1.0f));
            return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (u - 1.0f)));
        }
        case Ease::InBack:
            // Negative until t reaches about 0.63; at 0.5 it is about -0.088.
            return t * t * ((kBack + 1.0f) * t - kBack);
        case Ease::OutBack: {
            float u = t - 1.0f;
            // Mirror of InBack: at t = 0.5 it is already about 1.088.
            return u * u * ((kBack + 1.0f) * u + kBack) + 1.0f;
        }
        case Ease::InOutBack: {
            float u = t * 2.0f;
            if (u < 1.0f) return 0.5f * (u * u * ((kBackInOut + 1.0f) * u - kBackInOut));
            u -= 2.0f;
            // At t = 0.75 this gives about 1.1, matching about -0.1 at 0.25.
            return 0.5f * (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f);
        }
    }
    // Reached only by a value that is no named enumerator; progress then stays linear.
    return t;
}

}  // namespace engine
