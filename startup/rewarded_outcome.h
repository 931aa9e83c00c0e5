#pragma once

namespace wendrimar {

// How a rewarded-video request ended, for callers that treat a video left early apart from one
// that never showed.
enum class RewardedOutcome {
    Earned,       // the player watched to the reward
    NotEarned,    // ads not running, nothing loaded, or the video failed to show
    ClosedEarly,  // the player closed the video before the reward
};

}  // namespace wendrimar
