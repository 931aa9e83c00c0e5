#pragma once

namespace wendrimar {

// The giant's animation, one animator bool each ("IDLE", "WALK", "RUN"); exactly one is true.
enum class FaceMonsterAnimState : int {
    IDLE = 0,
    WALK = 1,
    RUN = 2,
};

}  // namespace wendrimar
