#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

namespace wendrimar::bench {

// A program run to its end: its wall time, how it ended, and the peak of its own memory.
struct ChildRun {
    bool started = false;
    int exitCode = -1;  // -1 when it did not exit by itself (a signal ended it)
    double wallSeconds = 0.0;
    double peakMiB = 0.0;  // 0 when it could not be read
};

// The peak resident memory of the process's own address space ("VmHWM"), in KiB.
inline long PeakResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

// Runs `argv` (argv[0] the program's path) with its output thrown away, and reads its peak memory
// as it exits. Not ru_maxrss: a spawned child's ru_maxrss starts from the parent's own high-water
// mark, so it says what the benchmark process held, not what the program needed. The child is
// traced for one thing only, a stop as it exits while its memory is still there; the signals it
// gets are passed on.
inline ChildRun RunChild(std::vector<std::string> args) {
    using Clock = std::chrono::steady_clock;
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ChildRun run;
    const auto start = Clock::now();
    const pid_t pid = ::fork();
    if (pid < 0) return run;
    if (pid == 0) {
        // Only async-signal-safe calls until the exec.
        const int quiet = ::open("/dev/null", O_WRONLY);
        if (quiet >= 0) {
            ::dup2(quiet, STDOUT_FILENO);
            ::dup2(quiet, STDERR_FILENO);
        }
        ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    run.started = true;
    long peakKiB = 0;
    bool traced = false;
    for (;;) {
        int status = 0;
        if (::waitpid(pid, &status, 0) < 0) {
            if (errno == EINTR) continue;
            run.started = false;
            return run;
        }
        if (WIFEXITED(status) || WIFSIGNALED(status)) {
            run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            break;
        }
        if (!WIFSTOPPED(status)) continue;
        int pass = 0;
        if (!traced) {
            // The stop that follows the exec: from here on, stop once more at the exit.
            ::ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL);
            traced = true;
        } else if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
            peakKiB = PeakResidentKiB(pid);
        } else {
            pass = WSTOPSIG(status);
        }
        ::ptrace(PTRACE_CONT, pid, nullptr, reinterpret_cast<void*>(static_cast<long>(pass)));
    }
    run.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    run.peakMiB = static_cast<double>(peakKiB) / 1024.0;
    return run;
}

}  // namespace wendrimar::bench
