// The whole game as CI plays it (content/scripts/whole-game.play): the consent pop-up, the menu,
// the hundred rooms and the finish. Two views of one run:
// - in this process, the frame loop alone (booting and tearing down left out): simulated seconds
//   per wall second, frame time percentiles over the whole game (the median of the frames where
//   the player moves beside the median of all), and the rooms the slowest frames fell in;
// - the `wendrimar` program run as a player runs it, start to exit: its wall time and the peak of
//   its own memory, each beside its goal.
// Each goal is printed with the ratio to it ("of_goal": 1 is the goal met exactly, below 1 is
// better). scripts/whole-game-figures.sh prints the same figures as a table.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/play_options.h"
#include "support/child_run.h"
#include "support/fresh_folder.h"
#include "support/timed_play.h"

namespace {

using wendrimar::bench::FreshFolder;
using wendrimar::bench::Percentile;
using wendrimar::bench::TimedFrame;

constexpr double kProcessGoalSeconds = 0.3;
constexpr double kPeakMemoryGoalMiB = 64.0;
const std::string kSource = WENDRIMAR_SOURCE_DIR;
const std::string kScript = kSource + "/content/scripts/whole-game.play";
const std::string kRemote = kSource + "/content/remote";

// The slowest frames, slowest first, each with the room it fell in.
std::string WorstFrames(std::vector<TimedFrame> frames, std::size_t count) {
    std::sort(frames.begin(), frames.end(),
              [](const TimedFrame& a, const TimedFrame& b) { return a.us > b.us; });
    std::ostringstream text;
    for (std::size_t i = 0; i < frames.size() && i < count; ++i) {
        char one[64];
        std::snprintf(one, sizeof one, "%s%.2f ms in %s", i == 0 ? "" : ", ", frames[i].us / 1e3,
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
    std::vector<TimedFrame> frames;
    double simulated = 0.0, wall = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        FreshFolder folder("wendrimar-whole");
        wendrimar::bench::TimedRun run =
            wendrimar::bench::PlayTimed(wendrimar::bench::SampleRun(folder.path().string()), script.str());
        if (!run.failure.empty()) {
            state.SkipWithError(("whole-game.play: " + run.failure).c_str());
            return;
        }
        state.SetIterationTime(run.wallSeconds);
        wall += run.wallSeconds;
        simulated += run.simulatedSeconds;
        frames.insert(frames.end(), run.frames.begin(), run.frames.end());
        state.ResumeTiming();
    }
    const std::vector<double> all = wendrimar::bench::FrameTimes(frames, false);
    const std::vector<double> moving = wendrimar::bench::FrameTimes(frames, true);
    state.counters["simulated_s_per_wall_s"] = wall > 0.0 ? simulated / wall : 0.0;
    state.counters["median_frame_us"] = Percentile(all, 0.5);
    state.counters["median_moving_frame_us"] = Percentile(moving, 0.5);
    state.counters["p99_frame_us"] = Percentile(all, 0.99);
    state.counters["max_frame_ms"] = Percentile(all, 1.0) / 1e3;
    state.counters["frames"] = static_cast<double>(frames.size()) / static_cast<double>(state.iterations());
    state.counters["moving_frames"] =
        static_cast<double>(moving.size()) / static_cast<double>(state.iterations());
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
    double wall = 0.0, peakMiB = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        FreshFolder folder("wendrimar-whole");
        const wendrimar::bench::ChildRun run = wendrimar::bench::RunChild(
            {program, "play", "--script", kScript, "--serve", kRemote, "--fresh", "--quiet",
             "--data-dir", folder.path().string()});
        if (!run.started || run.exitCode != 0) {
            state.SkipWithError(("the whole game did not pass in " + program).c_str());
            return;
        }
        state.SetIterationTime(run.wallSeconds);
        wall += run.wallSeconds;
        peakMiB = std::max(peakMiB, run.peakMiB);
        state.ResumeTiming();
    }
    const double mean = wall / static_cast<double>(state.iterations());
    state.counters["process_wall_s"] = mean;
    state.counters["process_of_goal"] = mean / kProcessGoalSeconds;
    state.counters["peak_memory_mib"] = peakMiB;
    state.counters["peak_memory_of_goal"] = peakMiB / kPeakMemoryGoalMiB;
}

// One run each is a measurement already: the whole game lasts a second or so.
BENCHMARK(BM_WholeGameFrames)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_WholeGameProcess)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
