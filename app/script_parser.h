#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/script_command.h"

namespace wendrimar {

// Reads a play script: one command a line, words separated by spaces, "double quotes" around
// words that hold spaces (\" and \\ inside them), # starts a comment. Verbs and their argument
// counts are checked against the runner's tables here, so that a typo fails before the run starts,
// naming its line.
class ScriptParser {
public:
    struct Result {
        std::vector<ScriptCommand> commands;
        std::string error;  // empty when the script is sound
        bool ok() const { return error.empty(); }
    };
    static Result Parse(std::string_view text);
};

}  // namespace wendrimar
