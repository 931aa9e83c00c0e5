#pragma once

#include <iosfwd>

namespace wendrimar {

// How a finished run ends. The program itself may end its process as soon as a run's files are
// written and closed, with no teardown of the game; a caller that goes on afterwards (a test),
// and the sanitizer builds, whose leak check reads the teardown, keep the whole teardown.
enum class RunEnd { Teardown, ExitWhenWritten };

// The `wendrimar` command line: parses the arguments, runs the asked-for command and returns
// the process exit code. Output goes to the given streams so that tests can read it.
int RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                   RunEnd end = RunEnd::Teardown);

}  // namespace wendrimar
