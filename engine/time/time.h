#pragma once

#include <cstdint>

namespace engine {

// Sums of frame deltas drift, and game code passes float seconds (0.1f is a little over 0.1):
// a wait of exactly N frames' worth must still end on the Nth frame, so deadlines compare with
// this much slack.
inline constexpr double kTimeEpsilon = 1e-6;

// The clocks of one application, advanced by the frame. Game time runs at the time scale;
// real time does not. Inside FixedUpdate, deltaTime is the fixed step.
struct Time {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    double time = 0.0;              // game time since start-up
    double unscaledTime = 0.0;      // real time since start-up
    double fixedTime = 0.0;
    float timeScale = 1.0f;
    std::int64_t frameCount = 0;
    std::int64_t fixedStepCount = 0;
    bool inFixedStep = false;

    double realtimeSinceStartup() const { return unscaledTime; }
};

}  // namespace engine
