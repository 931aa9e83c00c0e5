/*
 * Passes the command line and standard streams to RunCommandLine, with the run's ending fixed at
 * compile time.
 */
#include <iostream>

#include "app/cli.h"

int main(int argc, char** argv) {
#ifdef WENDRIMAR_FULL_TEARDOWN
    constexpr wendrimar::RunEnd kEnd = wendrimar::RunEnd::Teardown;
#else
    constexpr wendrimar::RunEnd kEnd = wendrimar::RunEnd::ExitWhenWritten;
#endif
    return wendrimar::RunCommandLine(argc, argv, std::cout, std::cerr, kEnd);
}
