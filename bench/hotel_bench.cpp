// The whole hotel: building the "Gameplay" scene (navigation mesh included), one frame while the
// player walks, set beside a 60 fps budget, and the demo script's simulated seconds per second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "app/game_runner.h"
#include "content/scene_catalog.h"
#include "engine/application.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kBudgetNs = 1e9 / 60.0;

void LoadHotel(engine::Application& app) {
    wendrimar::SceneCatalog::RegisterAll(app);
    app.scenes().LoadScene(wendrimar::kGameplaySceneName);
    app.RunFrame(kFrame);  // the load is applied at the end of this frame
}

void BM_HotelSceneBuild(benchmark::State& state) {
    for (auto _ : state) {
        engine::Application app;  // a fresh data folder each time: the mesh is baked, not cached
        app.trace().SetKeepEvents(false);
        LoadHotel(app);
        benchmark::DoNotOptimize(app.ObjectCount());
    }
}

void BM_HotelFrameWhileWalking(benchmark::State& state) {
    engine::Application app;
    app.trace().SetKeepEvents(false);
    LoadHotel(app);
    app.input().SetAxis("Vertical", 1.0f);
    for (int i = 0; i < 30; ++i) app.RunFrame(kFrame);
    for (auto _ : state) app.RunFrame(kFrame);
    // The share of a 60 fps frame (16.7 ms) that one frame takes: seconds per frame divided by
    // the budget's seconds (printed with an SI prefix: "3m" is 0.003, a third of a percent).
    state.counters["of_60fps_budget"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kBudgetNs * 1e-9,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_DemoScript(benchmark::State& state) {
    std::ifstream in(std::string(WENDRIMAR_SOURCE_DIR) + "/content/scripts/demo.play");
    std::stringstream text;
    text << in.rdbuf();
    double simulated = 0.0;
    for (auto _ : state) {
        wendrimar::PlayOptions options;
        options.quiet = true;
        options.fresh = true;
        options.dataDir = (std::filesystem::temp_directory_path() / "wendrimar-bench").string();
        std::ostringstream sink;
        wendrimar::GameRunner runner(options, sink, sink);
        runner.Boot();
        std::string failure = runner.RunScript(text.str());
        if (!failure.empty()) state.SkipWithError(failure.c_str());
        simulated += runner.app().time().unscaledTime;
    }
    state.counters["simulated_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}

BENCHMARK(BM_HotelSceneBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HotelFrameWhileWalking)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DemoScript)->Unit(benchmark::kMillisecond);

}  // namespace
