// Start to first frame: how long a player waits from launching the game to the first frame of a
// scene, for the program's own first scene and for the hotel (a run that starts in the hotel,
// navigation mesh already cached). Measured in the process (the application, the scene build,
// the scene's first frame; the teardown at exit is reported apart) and as the whole program,
// launched and waited for, beside the program's `--help`. Each figure is printed beside the ratio to its goal ("of_goal": 1 is
// the goal met exactly, below 1 is better).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/game_runner.h"
#include "content/scene_catalog.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFirstFrameGoalMs = 15.0;
constexpr double kProgramOfHelpGoal = 1.5;

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// A data folder of this process's own, holding what a second launch finds: the preferences and
// the navigation mesh cache of the first. Each run gets a copy, so no run sees what another one
// wrote.
class WarmFolders {
public:
    explicit WarmFolders(const std::string& scene) {
        base_ = std::filesystem::temp_directory_path() /
                ("wendrimar-startup-" + std::to_string(getpid()) + "-" + scene);
        std::error_code ec;
        std::filesystem::remove_all(base_, ec);
        std::filesystem::create_directories(base_ / "warm", ec);
        std::ostringstream sink;
        wendrimar::PlayOptions options;
        options.quiet = true;
        options.scene = scene;
        options.dataDir = (base_ / "warm").string();
        wendrimar::GameRunner runner(options, sink, sink);
        runner.Boot();
        runner.RunFrame();
    }
    ~WarmFolders() {
        std::error_code ec;
        std::filesystem::remove_all(base_, ec);
    }
    WarmFolders(const WarmFolders&) = delete;
    WarmFolders& operator=(const WarmFolders&) = delete;

    // A fresh copy of the warm folder.
    std::filesystem::path Next() {
        std::filesystem::path run = base_ / ("run-" + std::to_string(next_++));
        std::error_code ec;
        std::filesystem::remove_all(run, ec);
        std::filesystem::create_directories(run, ec);
        std::filesystem::copy(base_ / "warm", run, std::filesystem::copy_options::recursive, ec);
        return run;
    }

private:
    std::filesystem::path base_;
    int next_ = 0;
};

// In the process: the runner (data folder, preferences, services, scene registry), the frame
// that loads the scene and the scene's first frame. The teardown is timed apart.
void BM_StartToFirstFrame(benchmark::State& state, const std::string& scene) {
    WarmFolders folders(scene);
    double startTotal = 0.0;
    double teardownTotal = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::filesystem::path folder = folders.Next();
        std::ostringstream sink;
        wendrimar::PlayOptions options;
        options.quiet = true;
        options.scene = scene;
        options.dataDir = folder.string();
        state.ResumeTiming();
        const auto start = Clock::now();
        auto runner = std::make_unique<wendrimar::GameRunner>(options, sink, sink);
        runner->Boot();
        runner->RunFrame();  // applies the load at its end
        runner->RunFrame();  // the scene's first frame
        const double ms = Milliseconds(Clock::now() - start);
        const auto teardown = Clock::now();
        runner.reset();
        teardownTotal += Milliseconds(Clock::now() - teardown);
        state.SetIterationTime(ms / 1e3);
        startTotal += ms;
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["first_frame_ms"] = startTotal / n;
    state.counters["first_frame_of_goal"] = startTotal / n / kFirstFrameGoalMs;
    state.counters["teardown_ms"] = teardownTotal / n;
}

// Launches the program and waits for it; the wall time of the whole process.
double RunProgram(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(WENDRIMAR_BINARY));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = Clock::now();
    pid_t pid = 0;
    int status = 0;
    const bool ran = posix_spawn(&pid, WENDRIMAR_BINARY, &actions, nullptr, argv.data(), environ) == 0 &&
                     waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const double ms = Milliseconds(Clock::now() - start);
    posix_spawn_file_actions_destroy(&actions);
    return ran ? ms : -1.0;
}

// The whole program: loading the process, the start, the scene's first frame and the exit,
// beside the program's own `--help` launched in turn with it: what the process costs before any
// of the game runs. The goal is the ratio of the two ("of_help"), which holds however fast the
// machine is.
void BM_ProgramToFirstFrame(benchmark::State& state, const std::string& scene) {
    WarmFolders folders(scene);
    double total = 0.0;
    double help = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string folder = folders.Next().string();
        state.ResumeTiming();
        const double ms =
            RunProgram({"play", "--quiet", "--frames", "2", "--scene", scene, "--data-dir", folder});
        if (ms < 0.0) {
            state.SkipWithError("the program failed");
            return;
        }
        state.SetIterationTime(ms / 1e3);
        total += ms;
        state.PauseTiming();
        help += RunProgram({"--help"});
        state.ResumeTiming();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["process_ms"] = total / n;
    state.counters["help_ms"] = help / n;
    const double ofHelp = help > 0.0 ? total / help : 0.0;
    state.counters["of_help"] = ofHelp;
    state.counters["of_help_of_goal"] = ofHelp / kProgramOfHelpGoal;
}

BENCHMARK_CAPTURE(BM_StartToFirstFrame, consent, std::string(wendrimar::kConsentSceneName))
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_StartToFirstFrame, hotel, std::string(wendrimar::kGameplaySceneName))
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_ProgramToFirstFrame, consent, std::string(wendrimar::kConsentSceneName))
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_ProgramToFirstFrame, hotel, std::string(wendrimar::kGameplaySceneName))
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20);

}  // namespace
