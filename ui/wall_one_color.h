#pragma once

namespace wendrimar {

// The colour variants of the first wall piece, as the re-skinning tool offers them.
enum class WallOneColor { Original, Blue, Green, GreenTwo, Magenta };

}  // namespace wendrimar
