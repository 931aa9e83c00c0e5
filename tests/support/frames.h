#pragma once

// Running an application frame by frame in tests. Two clocks, named apart because they part
// ways whenever the game is paused or slowed: game time (Time::time, scaled, stops at a time
// scale of 0) and real time (Time::unscaledTime, which pop-ups, ads and menus count in).

#include <gtest/gtest.h>

#include "engine/objects/application.h"

namespace wendrimar::testing {

// `count` frames of `frame` seconds each.
inline void RunFrames(engine::Application& app, int count, double frame) {
    for (int i = 0; i < count; ++i) app.RunFrame(frame);
}

namespace frames_detail {

// Frames until the clock has moved on by `seconds`, give or take a rounding error; a clock that
// stops (a paused game) fails the test instead of hanging it.
template <class Clock>
void RunUntilClockPasses(engine::Application& app, double seconds, double frame, Clock clock) {
    constexpr int kMostFrames = 1000000;
    const double end = clock(app) + seconds - 1e-9;
    for (int i = 0; clock(app) < end; ++i) {
        if (i == kMostFrames) {
            ADD_FAILURE() << "the clock stood still for " << kMostFrames << " frames";
            return;
        }
        app.RunFrame(frame);
    }
}

}  // namespace frames_detail

// Frames until `seconds` more game time has passed.
inline void RunForGameTime(engine::Application& app, double seconds, double frame) {
    frames_detail::RunUntilClockPasses(app, seconds, frame,
                                       [](engine::Application& a) { return a.time().time; });
}

// Frames until `seconds` more real time has passed, paused or not.
inline void RunForRealTime(engine::Application& app, double seconds, double frame) {
    frames_detail::RunUntilClockPasses(app, seconds, frame,
                                       [](engine::Application& a) { return a.time().unscaledTime; });
}

}  // namespace wendrimar::testing
