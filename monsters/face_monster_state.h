#pragma once

namespace wendrimar {

// What the library's giant is doing; the run manager and the monster's own routines switch it.
enum class FaceMonsterState : int {
    NONE = 0,
    PATROLING = 1,
    CHASE_PLAYER = 2,
};

}  // namespace wendrimar
