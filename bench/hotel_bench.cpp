// The whole hotel: building the "Gameplay" scene (navigation mesh included) cold and from the
// cache, the frame while the player walks the demo's way from room 1 to room 6 through the doors
// and a stretch deep in the hotel (rooms 82 to 84, continued at the checkpoint of room 82), and
// the demo script's simulated seconds per wall second. Each figure is printed beside the ratio to its goal
// ("of_goal": 1 is the goal met exactly, below 1 is better for times, above 1 for rates).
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
#include "engine/application.h"
#include "engine/file_store.h"
#include "engine/navigation_system.h"
#include "support/fresh_folder.h"

namespace {

using Clock = std::chrono::steady_clock;
using wendrimar::bench::FreshFolder;

constexpr double kFrame = 1.0 / 60.0;
constexpr double kColdBuildGoalMs = 100.0;
constexpr double kCachedBuildGoalMs = 5.0;
constexpr double kWalkingFrameGoalNs = 15'000.0;
constexpr double kDemoGoalSimulatedPerWall = 1000.0;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

std::string ReadScript(const char* name) {
    std::ifstream in(std::string(WENDRIMAR_SOURCE_DIR) + "/content/scripts/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The demo from the moment the run starts in room 1: its menu part needs the menu scene, the
// rest is the walk through rooms 1 to 6 with every door, lock and pick-up on the way. Its
// checks of the achievements are left out too: the game services live in the menu scene.
std::string DemoFromRoomOne() {
    const std::string demo = ReadScript("demo.play");
    const std::size_t start = demo.find("wait-room 1\n");
    if (start == std::string::npos) return {};
    std::istringstream lines(demo.substr(start));
    std::string walk;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("expect achievement", 0) == 0 || line.rfind("expect event Achievement", 0) == 0)
            continue;
        walk += line + '\n';
    }
    return walk;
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

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// The build of the "Gameplay" scene on the wall clock, without the teardown.
double TimedBuild(const std::filesystem::path& folder) {
    engine::ApplicationOptions options;
    options.dataFolder = folder;
    engine::Application app(options);
    app.trace().SetKeepEvents(false);
    app.files().SetWritesInBackground(true);  // as the game runs: the cache is written off the frame
    const auto start = Clock::now();
    LoadHotel(app);
    const double seconds = Seconds(Clock::now() - start);
    benchmark::DoNotOptimize(app.ObjectCount());
    app.Quit();
    return seconds;
}

// Cold: every build in a data folder of its own, so the mesh is baked every time.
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

// Plays `script` through the script driver in the hotel, from the checkpoint of room
// `checkpoint` when it is not 0: the driver follows the navigation path through each exit door,
// opens the doors, takes what the script takes, and so streams rooms in and out as a player
// does. Every frame is timed on its own; the driver's own work between frames is not.
void WalkingFrames(benchmark::State& state, const std::string& script, int checkpoint) {
    std::vector<double> frames;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Application app;
        app.trace().SetKeepEvents(false);
        app.files().SetWritesInBackground(true);  // as the game runs: saves off the frame
        std::string error;
        if (checkpoint != 0 && !wendrimar::CheckpointStart::Write(app, checkpoint, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        LoadHotel(app);
        wendrimar::ScriptParser::Result parsed = wendrimar::ScriptParser::Parse(script);
        if (script.empty() || !parsed.ok()) {
            state.SkipWithError("the walk's script does not parse");
            return;
        }
        wendrimar::ScriptRunner runner(app, std::move(parsed.commands));
        // The hotel always has its mesh: the driver walks its paths.
        runner.pathFinder = [&app](engine::Vector3 from, engine::Vector3 to) {
            return app.navigation().FindPath(from, to);
        };
        double walked = 0.0;
        for (;;) {
            const wendrimar::ScriptRunner::Status status = runner.BeforeFrame();
            if (status == wendrimar::ScriptRunner::Status::Failed) {
                state.SkipWithError(runner.failure().c_str());
                return;
            }
            if (status == wendrimar::ScriptRunner::Status::Done) break;
            const auto start = Clock::now();
            app.RunFrame(kFrame);
            const double seconds = Seconds(Clock::now() - start);
            walked += seconds;
            frames.push_back(seconds * 1e9);
        }
        state.SetIterationTime(walked);
        app.Quit();
        state.ResumeTiming();
    }
    const double median = Median(frames);
    state.counters["frames"] =
        static_cast<double>(frames.size()) / static_cast<double>(state.iterations());
    state.counters["median_frame_ns"] = median;
    state.counters["median_of_goal"] = median / kWalkingFrameGoalNs;
}

void BM_HotelFrameWalkingRooms1To6(benchmark::State& state) {
    WalkingFrames(state, DemoFromRoomOne(), 0);
}

void BM_HotelFrameWalkingRooms82To84(benchmark::State& state) {
    WalkingFrames(state, DeepStretch(), 82);
}

// The demo from the menu to room 6, each run in a folder of its own. The rate is simulated
// seconds per second of wall time for the frame loop (booting the application and tearing it
// down are left out), so file syncs and bake threads count as a player would feel them.
void BM_DemoScript(benchmark::State& state) {
    const std::string script = ReadScript("demo.play");
    double simulated = 0.0;
    double wall = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        FreshFolder folder;
        wendrimar::PlayOptions options;
        options.quiet = true;
        options.fresh = true;
        options.dataDir = folder.path().string();
        // On the sample documents, as the demo is played.
        options.serve = {std::string(WENDRIMAR_SOURCE_DIR) + "/content/remote"};
        std::ostringstream sink;
        {
            wendrimar::GameRunner runner(options, sink, sink);
            const auto start = Clock::now();
            runner.Boot();
            std::string failure = runner.RunScript(script);
            const double seconds = Seconds(Clock::now() - start);
            if (!failure.empty()) {
                state.SkipWithError(failure.c_str());
                return;
            }
            state.SetIterationTime(seconds);
            wall += seconds;
            simulated += runner.app().time().unscaledTime;
        }
        state.ResumeTiming();
    }
    const double rate = wall > 0.0 ? simulated / wall : 0.0;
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
