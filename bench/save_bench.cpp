// How long a progress save holds up the frame that makes it: the run manager's own save of the
// hotel's progress file, in a data folder on disk, with the file store writing on the spot
// (mode 0: the temporary file synced, renamed, its folder synced, all before the call returns)
// and in the background (mode 1: the game's setting). "longest_stall_ms" is the slowest save,
// printed beside the goal of 1 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "content/scene_catalog.h"
#include "engine/files/file_store.h"
#include "engine/objects/application.h"
#include "engine/objects/scene_manager.h"
#include "gameplay/gameplay_manager.h"
#include "support/fresh_folder.h"

namespace {

using Clock = std::chrono::steady_clock;
using wendrimar::bench::FreshFolder;

constexpr double kStallGoalMs = 1.0;

void BM_ProgressSaveStall(benchmark::State& state) {
    const bool background = state.range(0) != 0;
    FreshFolder folder("wendrimar-save-bench");
    engine::ApplicationOptions options;
    options.dataFolder = folder.path();
    engine::Application app(options);
    app.trace().SetKeepEvents(false);
    app.files().SetWritesInBackground(background);
    wendrimar::SceneCatalog::RegisterAll(app);
    app.scenes().LoadScene(wendrimar::kGameplaySceneName);
    app.RunFrame(1.0 / 60.0);
    wendrimar::GameplayManager* run = wendrimar::GameplayManager::Instance(app);
    if (run == nullptr) {
        state.SkipWithError("the hotel has no run manager");
        return;
    }
    std::vector<double> stalls;
    int room = 1;
    for (auto _ : state) {
        const auto start = Clock::now();
        run->SavePlayerProgress(room, {0, 0, static_cast<float>(room)}, 0.0f, false);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        stalls.push_back(seconds * 1e3);
        room = room % 99 + 1;
        // A player saves once per room, seconds apart: the writer has long finished the last
        // save by the next, so each save meets an idle disk, as in play.
        state.PauseTiming();
        app.files().WaitForWrites();
        state.ResumeTiming();
    }
    std::sort(stalls.begin(), stalls.end());
    const double longest = stalls.empty() ? 0.0 : stalls.back();
    state.counters["longest_stall_ms"] = longest;
    state.counters["median_stall_ms"] = stalls.empty() ? 0.0 : stalls[stalls.size() / 2];
    // The slowest but one in a hundred: on a loaded machine the longest can be the scheduler's.
    state.counters["p99_stall_ms"] = stalls.empty() ? 0.0 : stalls[stalls.size() * 99 / 100];
    state.counters["longest_of_goal"] = longest / kStallGoalMs;
}
BENCHMARK(BM_ProgressSaveStall)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("background")
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
