#pragma once

#include <string_view>

namespace wendrimar {

// The release build's logger: the game calls it where a developer build would log, and in the
// shipped game both calls do nothing, so no text reaches a player or a file.
class BuildLog {
public:
    static void Info(std::string_view) {}
    static void Error(std::string_view) {}
};

}  // namespace wendrimar
