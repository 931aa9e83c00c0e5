#pragma once

#include <string>
#include <vector>

namespace wendrimar {

// One line of a play script: a verb and its arguments, with the line it came from.
struct ScriptCommand {
    int line = 0;
    std::string verb;
    std::vector<std::string> args;
};

}  // namespace wendrimar
