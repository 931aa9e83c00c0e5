#pragma once

#include <iosfwd>

namespace wendrimar {

// The `wendrimar` command line: parses the arguments, runs the asked-for command and returns
// the process exit code. Output goes to the given streams so that tests can read it.
int RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace wendrimar
