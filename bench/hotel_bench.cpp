// The whole hotel: building the "Gameplay" scene (navigation mesh included) cold, baked on one
// thread, and from the cache; the frame while the player walks, timed inside the real game (the
// program's runner from the first scene, service threads and all): the demo's way from the menu
// through rooms 1 to 6, and a stretch deep in the hotel (rooms 82 to 84, continued at the
// checkpoint of room 82); and the demo's simulated seconds per wall second in a warm data folder.
// Each figure is printed beside the ratio to its goal ("of_goal": 1 is the goal met exactly,
// below 1 is better for times, above 1 for rates).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/game_runner.h"
#include "app/script_parser.h"
#include "app/script_runner.h"
#include "content/checkpoint_start.h"
#include "content/scene_catalog.h"
#include "engine/files/file_store.h"
#include "engine/navigation/navigation_system.h"
#include "engine/objects/application.h"
#include "engine/objects/scene_manager.h"
#include "support/fresh_folder.h"
#include "support/timed_play.h"

namespace {

using Clock = std::chrono::steady_clock;
using wendrimar::bench::FreshFolder;

constexpr double kFrame = 1.0 / 60.0;
constexpr double kColdBuildGoalMs = 100.0;
constexpr double kCachedBuildGoalMs = 5.0;
constexpr double kWalkingFrameGoalUs = 8.0;
constexpr double kDemoGoalSimulatedPerWall = 2000.0;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

std::string ReadScript(const char* name) {
    std::ifstream in(std::string(WENDRIMAR_SOURCE_DIR) + "/content/scripts/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A continuing player's way from the menu into the hotel.
std::string ContinueFromMenu() {
    return "wait-scene MainMenu\n"
           "wait-hidden \"MainMenuCanvas/LoadingPanel\" 20\n"
           "click \"MainMenuCanvas/MenuPanel/ContinueBtn\"\n"
           "wait-scene Gameplay 10\n";
}

// A continuing player's walk from the checkpoint of room 82 to room 84: two plain doors, the
// hunting ghost of room 83 drifting by, and the rooms streamed in and out on the way.
std::string DeepStretch() {
    std::string walk = "wait-room 82\n";
    for (int room = 82; room < 84; ++room) {
        const std::string here = "\"Room " + std::to_string(room) + "/";
        const std::string next = "\"Room " + std::to_string(room + 1) + "/";
        walk += "walk-to " + here + "Exit Approach\"\n";
        walk += "look-at " + here + "ExitDoorHinge/ExitDoor\"\nuse\nwait 1.5\n";
        walk += "walk-to " + next + "Entry Point\"\n";
        walk += "wait-room " + std::to_string(room + 1) + "\n";
    }
    return walk + "wait 1\n";
}

void LoadHotel(engine::Application& app) {
    wendrimar::SceneCatalog::RegisterAll(app);
    app.scenes().LoadScene(wendrimar::kGameplaySceneName);
    app.RunFrame(kFrame);  // the load is applied at the end of this frame
}

// The build of the "Gameplay" scene on the wall clock, without the teardown.
double TimedBuild(const std::filesystem::path& folder) {
    engine::ApplicationOptions options;
    options.dataFolder = folder;
    engine::Application app(options);
    // On one thread: the cold build's goal is stated for one core.
    app.navigation().SetBakeThreads(1);
    app.trace().SetKeepEvents(false);
    app.files().SetWritesInBackground(true);  // as the game runs: the cache is written off the frame
    const auto start = Clock::now();
    LoadHotel(app);
    const double seconds = Seconds(Clock::now() - start);
    benchmark::DoNotOptimize(app.ObjectCount());
    app.Quit();
    return seconds;
}

// Cold: every build in a data folder of its own, so the mesh is baked every time, on one thread
// (the wall time; the machine's other work shows in it).
void BM_HotelSceneBuildCold(benchmark::State& state) {
    double total = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        FreshFolder folder;
        const double seconds = TimedBuild(folder.path());
        state.SetIterationTime(seconds);
        total += seconds;
        state.ResumeTiming();
    }
    const double meanMs = total * 1e3 / static_cast<double>(state.iterations());
    state.counters["cold_ms"] = meanMs;
    state.counters["cold_of_goal"] = meanMs / kColdBuildGoalMs;
}

// Cached: the folder's first build (not timed) baked and cached the mesh; every later one
// loads it.
void BM_HotelSceneBuildCached(benchmark::State& state) {
    FreshFolder folder;
    TimedBuild(folder.path());
    double total = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        const double seconds = TimedBuild(folder.path());
        state.SetIterationTime(seconds);
        total += seconds;
        state.ResumeTiming();
    }
    const double meanMs = total * 1e3 / static_cast<double>(state.iterations());
    state.counters["cached_ms"] = meanMs;
    state.counters["cached_of_goal"] = meanMs / kCachedBuildGoalMs;
}

// The walk in the real game: the program's runner started at the first scene, with the service
// threads a player's run keeps alive, each run in a fresh folder, continuing at the checkpoint of
// room `checkpoint` when it is not 0. The script driver follows the navigation path through each
// exit door, opens the doors, takes what the script takes, and so streams rooms in and out as a
// player does. Every frame is timed on its own; the driver's own work between frames is not. The
// goal is the median of the frames where the player moves; the median of all is printed beside it.
void WalkingFrames(benchmark::State& state, const std::string& script, int checkpoint) {
    std::vector<wendrimar::bench::TimedFrame> frames;
    for (auto _ : state) {
        state.PauseTiming();
        FreshFolder folder;
        wendrimar::PlayOptions options = wendrimar::bench::SampleRun(folder.path().string());
        if (checkpoint != 0) options.fromCheckpoint = checkpoint;
        wendrimar::bench::TimedRun run = wendrimar::bench::PlayTimed(options, script);
        if (!run.failure.empty()) {
            state.SkipWithError(run.failure.c_str());
            return;
        }
        double walked = 0.0;
        for (const wendrimar::bench::TimedFrame& f : run.frames) walked += f.us / 1e6;
        state.SetIterationTime(walked);
        frames.insert(frames.end(), run.frames.begin(), run.frames.end());
        state.ResumeTiming();
    }
    const std::vector<double> moving = wendrimar::bench::FrameTimes(frames, true);
    const double median = wendrimar::bench::Percentile(moving, 0.5);
    const auto n = static_cast<double>(state.iterations());
    state.counters["frames"] = static_cast<double>(frames.size()) / n;
    state.counters["moving_frames"] = static_cast<double>(moving.size()) / n;
    state.counters["median_frame_us"] =
        wendrimar::bench::Percentile(wendrimar::bench::FrameTimes(frames, false), 0.5);
    state.counters["median_moving_frame_us"] = median;
    state.counters["moving_of_goal"] = median / kWalkingFrameGoalUs;
}

// The demo as a player plays it: the menu, then the walk from room 1 to room 6.
void BM_HotelFrameWalkingRooms1To6(benchmark::State& state) {
    WalkingFrames(state, ReadScript("demo.play"), 0);
}

// Continued from the menu at the checkpoint of room 82, then the walk to room 84.
void BM_HotelFrameWalkingRooms82To84(benchmark::State& state) {
    WalkingFrames(state, ContinueFromMenu() + DeepStretch(), 82);
}

// The demo from the menu to room 6, in a warm data folder (the navigation mesh cached by an
// untimed first run; the saved game forgotten before each run). The rate is simulated seconds
// per second of wall time for the frame loop (booting the application and tearing it down are
// left out), so file syncs and bake threads count as a player would feel them.
void BM_DemoScript(benchmark::State& state) {
    const std::string script = ReadScript("demo.play");
    FreshFolder folder;
    const wendrimar::PlayOptions options = wendrimar::bench::SampleRun(folder.path().string());
    const auto play = [&](double& seconds, double& simulated) {
        std::ostringstream sink;
        wendrimar::GameRunner runner(options, sink, sink);
        const auto start = Clock::now();
        runner.Boot();
        std::string failure = runner.RunScript(script);
        seconds = Seconds(Clock::now() - start);
        simulated = runner.app().time().unscaledTime;
        return failure;
    };
    double seconds = 0.0, simulated = 0.0, wall = 0.0, simulatedTotal = 0.0;
    if (std::string failure = play(seconds, simulated); !failure.empty()) {
        state.SkipWithError(failure.c_str());
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        if (std::string failure = play(seconds, simulated); !failure.empty()) {
            state.SkipWithError(failure.c_str());
            return;
        }
        state.SetIterationTime(seconds);
        wall += seconds;
        simulatedTotal += simulated;
        state.ResumeTiming();
    }
    const double rate = wall > 0.0 ? simulatedTotal / wall : 0.0;
    state.counters["simulated_s_per_wall_s"] = rate;
    state.counters["rate_of_goal"] = rate / kDemoGoalSimulatedPerWall;
}

BENCHMARK(BM_HotelSceneBuildCold)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_HotelSceneBuildCached)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_HotelFrameWalkingRooms1To6)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK(BM_HotelFrameWalkingRooms82To84)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK(BM_DemoScript)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
