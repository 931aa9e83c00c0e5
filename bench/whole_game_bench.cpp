// The whole game as CI plays it (content/scripts/whole-game.play): the consent pop-up, the menu,
// the hundred rooms and the finish. Two views of one run:
// - in this process, the frame loop alone (booting and tearing down left out): simulated seconds
//   per wall second, frame time percentiles over the whole game, and the rooms the slowest frames
//   fell in;
// - the `wendrimar` program run as a player runs it, start to exit: its wall time beside the goal
//   of 3 s, and its peak memory.
// scripts/whole-game-figures.sh prints the same figures as a table.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/game_runner.h"
#include "app/script_parser.h"
#include "app/script_runner.h"
#include "engine/application.h"
#include "engine/navigation_system.h"
#include "gameplay/gameplay_manager.h"
#include "support/fresh_folder.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using wendrimar::bench::FreshFolder;

constexpr double kProcessGoalSeconds = 3.0;
const std::string kSource = WENDRIMAR_SOURCE_DIR;
const std::string kScript = kSource + "/content/scripts/whole-game.play";
const std::string kRemote = kSource + "/content/remote";

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

struct Frame {
    double ms;
    std::string where;  // the room, or the scene outside the hotel, once the frame has run
};

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0.0;
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
    return values[index];
}

std::string Where(engine::Application& app) {
    const wendrimar::GameplayManager* run = wendrimar::GameplayManager::Instance(app);
    if (run != nullptr && run->PlayerLastSavedInRoom() > 0) return "room " + std::to_string(run->PlayerLastSavedInRoom());
    return "scene \"" + app.scenes().GetActiveScene().name + "\"";
}

// The slowest frames, slowest first, each with the room it fell in.
std::string WorstFrames(std::vector<Frame> frames, std::size_t count) {
    std::sort(frames.begin(), frames.end(), [](const Frame& a, const Frame& b) { return a.ms > b.ms; });
    std::ostringstream text;
    for (std::size_t i = 0; i < frames.size() && i < count; ++i) {
        char one[64];
        std::snprintf(one, sizeof one, "%s%.2f ms in %s", i == 0 ? "" : ", ", frames[i].ms,
                      frames[i].where.c_str());
        text << one;
    }
    return text.str();
}

// The script's frame loop in this process, each frame timed on its own.
void BM_WholeGameFrames(benchmark::State& state) {
    std::ifstream in(kScript);
    std::stringstream script;
    script << in.rdbuf();
    std::vector<Frame> frames;
    double simulated = 0.0, wall = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        FreshFolder folder("wendrimar-whole");
        wendrimar::PlayOptions options;
        options.quiet = true;
        options.fresh = true;
        options.dataDir = folder.path().string();
        options.serve = {kRemote};
        std::ostringstream sink;
        {
            wendrimar::GameRunner game(options, sink, sink);
            engine::Application& app = game.app();
            wendrimar::ScriptParser::Result parsed = wendrimar::ScriptParser::Parse(script.str());
            if (!parsed.ok()) {
                state.SkipWithError(("whole-game.play: " + parsed.error).c_str());
                return;
            }
            wendrimar::ScriptRunner runner(app, std::move(parsed.commands));
            runner.pathFinder = [&app](engine::Vector3 from, engine::Vector3 to) {
                if (app.navigation().mesh() == nullptr) return std::vector<engine::Vector3>{to};
                return app.navigation().FindPath(from, to);
            };
            game.Boot();
            const auto loopStart = Clock::now();
            for (;;) {
                const wendrimar::ScriptRunner::Status status = runner.BeforeFrame();
                if (status == wendrimar::ScriptRunner::Status::Failed) {
                    state.SkipWithError(runner.failure().c_str());
                    return;
                }
                if (status == wendrimar::ScriptRunner::Status::Done) break;
                const auto start = Clock::now();
                game.RunFrame();
                const double ms = Seconds(Clock::now() - start) * 1e3;
                frames.push_back({ms, Where(app)});
            }
            const double seconds = Seconds(Clock::now() - loopStart);
            state.SetIterationTime(seconds);
            wall += seconds;
            simulated += app.time().unscaledTime;
        }
        state.ResumeTiming();
    }
    std::vector<double> times;
    for (const Frame& f : frames) times.push_back(f.ms);
    state.counters["simulated_s_per_wall_s"] = wall > 0.0 ? simulated / wall : 0.0;
    state.counters["median_frame_us"] = Percentile(times, 0.5) * 1e3;
    state.counters["p99_frame_us"] = Percentile(times, 0.99) * 1e3;
    state.counters["max_frame_ms"] = Percentile(times, 1.0);
    state.counters["frames"] = static_cast<double>(frames.size()) / static_cast<double>(state.iterations());
    state.SetLabel("worst: " + WorstFrames(frames, 3));
}

// The program itself, from the start of its process to its exit.
std::string ProgramPath() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (self.parent_path().parent_path() / "app" / "wendrimar").string();
}

void BM_WholeGameProcess(benchmark::State& state) {
    const std::string program = ProgramPath();
    double wall = 0.0;
    long peakKb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FreshFolder folder("wendrimar-whole");
        std::vector<std::string> args = {program,   "play",   "--script", kScript, "--serve", kRemote,
                                         "--fresh", "--quiet", "--data-dir", folder.path().string()};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const auto start = Clock::now();
        pid_t pid = 0;
        int status = 0;
        const bool spawned = posix_spawn(&pid, program.c_str(), &quiet, nullptr, argv.data(), environ) == 0;
        struct rusage usage {};
        const bool waited = spawned && wait4(pid, &status, 0, &usage) == pid;
        const double seconds = Seconds(Clock::now() - start);
        posix_spawn_file_actions_destroy(&quiet);
        if (!waited || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError(("the whole game did not pass in " + program).c_str());
            return;
        }
        state.SetIterationTime(seconds);
        wall += seconds;
        peakKb = std::max(peakKb, usage.ru_maxrss);
        state.ResumeTiming();
    }
    const double mean = wall / static_cast<double>(state.iterations());
    state.counters["process_wall_s"] = mean;
    state.counters["process_of_goal"] = mean / kProcessGoalSeconds;
    state.counters["peak_memory_mb"] = static_cast<double>(peakKb) / 1024.0;
}

// One run each is a measurement already: the whole game lasts a second or so.
BENCHMARK(BM_WholeGameFrames)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_WholeGameProcess)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
