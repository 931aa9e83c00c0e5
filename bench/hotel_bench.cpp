// The whole hotel: building the "Gameplay" scene (navigation mesh included), the frame while the
// player walks the demo's way from room 1 to room 6 through the doors, and the demo script's
// simulated seconds per wall second. Each figure is printed beside the ratio to its goal
// ("of_goal": 1 is the goal met exactly, below 1 is better for times, above 1 for rates).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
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
#include "content/scene_catalog.h"
#include "engine/application.h"
#include "engine/navigation_system.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60.0;
constexpr double kColdBuildGoalMs = 100.0;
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

// A data folder no other run has used, removed when the run is over.
class FreshFolder {
public:
    FreshFolder() {
        static std::atomic<int> next{0};
        path_ = std::filesystem::temp_directory_path() /
                ("wendrimar-bench-" + std::to_string(getpid()) + "-" + std::to_string(next++));
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
        std::filesystem::create_directories(path_, ec);
    }
    ~FreshFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    FreshFolder(const FreshFolder&) = delete;
    FreshFolder& operator=(const FreshFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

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

// Cold: each application makes its own empty data folder, so the mesh is baked every time. The
// time is the build alone, not the teardown.
void BM_HotelSceneBuild(benchmark::State& state) {
    double total = 0.0;
    for (auto _ : state) {
        engine::Application app;
        app.trace().SetKeepEvents(false);
        const auto start = Clock::now();
        LoadHotel(app);
        const double seconds = Seconds(Clock::now() - start);
        state.SetIterationTime(seconds);
        total += seconds;
        benchmark::DoNotOptimize(app.ObjectCount());
        state.PauseTiming();  // the teardown is not the build's
        app.Quit();
        state.ResumeTiming();
    }
    const double meanMs = total * 1e3 / static_cast<double>(state.iterations());
    state.counters["cold_ms"] = meanMs;
    state.counters["cold_of_goal"] = meanMs / kColdBuildGoalMs;
}

// The player walks the demo's way: the script driver follows the navigation path through each
// exit door, opens the doors, takes the key of room 4's lock, and so streams rooms in and out as
// a player does. Every frame from room 1 to room 6 is timed on its own; the driver's own work
// between frames is not.
void BM_HotelFrameWalkingRooms1To6(benchmark::State& state) {
    const std::string script = DemoFromRoomOne();
    std::vector<double> frames;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Application app;
        app.trace().SetKeepEvents(false);
        LoadHotel(app);
        wendrimar::ScriptParser::Result parsed = wendrimar::ScriptParser::Parse(script);
        if (script.empty() || !parsed.ok()) {
            state.SkipWithError("the demo script has no walk from room 1");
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

BENCHMARK(BM_HotelSceneBuild)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_HotelFrameWalkingRooms1To6)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK(BM_DemoScript)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
