// Baking, loading and querying the navigation mesh of the hotel itself: the level geometry the
// "Gameplay" scene hands its navigation (every room, the ones ahead switched off included), with
// the scene's own settings. The cold build's goal (100 ms on one core) and the cached build's
// (5 ms) are printed beside the bake on one core and the load from bytes: the mesh is most of
// both builds.

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <string>

#include "content/scene_catalog.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_builder.h"
#include "engine/navigation/navigation_system.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/scene_manager.h"
#include "engine/objects/transform.h"

namespace {

using engine::NavGeometry;
using engine::NavMesh;
using engine::NavMeshSettings;
using engine::Vector3;

constexpr double kColdBuildGoalMs = 100.0;
constexpr double kCachedBuildGoalMs = 5.0;

using Clock = std::chrono::steady_clock;

// Times one pass of `work` on the wall clock and adds it to `totalMs`.
template <class Work>
void Timed(benchmark::State& state, double& totalMs, Work&& work) {
    const auto start = Clock::now();
    work();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(seconds);
    totalMs += seconds * 1e3;
}

// The hotel as its scene builds it, kept for the whole run of the benchmarks.
struct Hotel {
    NavGeometry geometry;
    NavMeshSettings settings;
    std::optional<Vector3> firstRoom, lastRoom;
};

std::optional<Vector3> EntryOf(engine::Application& app, int room) {
    engine::GameObject* hotel = app.Find("Hotel");
    if (hotel == nullptr) return std::nullopt;
    engine::Transform* entry =
        hotel->transform().Find("Room " + std::to_string(room) + "/Entry Point");
    if (entry == nullptr) return std::nullopt;
    return entry->position();
}

const Hotel& TheHotel() {
    static const Hotel hotel = [] {
        Hotel h;
        engine::Application app;
        app.trace().SetKeepEvents(false);
        wendrimar::SceneCatalog::RegisterAll(app);
        app.scenes().LoadScene(wendrimar::kGameplaySceneName);
        app.RunFrame(1.0 / 60.0);
        h.geometry = app.navigation().CollectGeometry();
        h.settings = app.navigation().settings();
        h.firstRoom = EntryOf(app, 1);
        h.lastRoom = EntryOf(app, 100);
        return h;
    }();
    return hotel;
}

// The whole bake as the scene build runs it (all cores).
void BM_BakeHotel(benchmark::State& state) {
    const Hotel& hotel = TheHotel();
    int tiles = 0, polygons = 0;
    for (auto _ : state) {
        auto baked = NavMesh::Bake(hotel.geometry, hotel.settings);
        if (!baked) {
            state.SkipWithError(baked.error.c_str());
            return;
        }
        tiles = baked.mesh->TileCount();
        polygons = baked.mesh->PolygonCount();
        benchmark::DoNotOptimize(baked);
    }
    state.counters["tiles"] = tiles;
    state.counters["polygons"] = polygons;
}
BENCHMARK(BM_BakeHotel)->Unit(benchmark::kMillisecond)->UseRealTime();

// The Recast part alone by tile edge in cells and threads (0: one per core): 128, 256 (the
// default) and 512 cells. With one thread, "of_cold_goal" is the bake's share of a cold build's
// 100 ms on a phone's single core.
void BM_BakeHotelTiles(benchmark::State& state) {
    const Hotel& hotel = TheHotel();
    NavMeshSettings settings = hotel.settings;
    settings.tileSize = static_cast<float>(state.range(0)) * settings.cellSize;
    double tiles = 0, totalMs = 0;
    for (auto _ : state) {
        bool built = false;
        engine::NavMeshBuilder builder(hotel.geometry, settings);
        Timed(state, totalMs, [&] { built = builder.Build(static_cast<int>(state.range(1))); });
        if (!built) {
            state.SkipWithError(builder.Error().c_str());
            return;
        }
        tiles = static_cast<double>(builder.Tiles().size());
        benchmark::DoNotOptimize(builder.Tiles());
    }
    const double ms = totalMs / static_cast<double>(state.iterations());
    state.counters["tiles"] = tiles;
    state.counters["bake_ms"] = ms;
    state.counters["of_cold_goal"] = ms / kColdBuildGoalMs;
}
BENCHMARK(BM_BakeHotelTiles)
    ->ArgsProduct({{128, 256, 512}, {1, 0}})
    ->ArgNames({"cells", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// What a cached build does with the mesh: the cache file's bytes back into a mesh.
void BM_LoadHotelFromBytes(benchmark::State& state) {
    const Hotel& hotel = TheHotel();
    auto baked = NavMesh::Bake(hotel.geometry, hotel.settings);
    if (!baked) {
        state.SkipWithError(baked.error.c_str());
        return;
    }
    const auto bytes = baked.mesh->ToBytes();
    const auto hash = baked.mesh->Hash();
    double totalMs = 0;
    for (auto _ : state) {
        engine::NavMeshResult loaded;
        Timed(state, totalMs, [&] { loaded = NavMesh::FromBytes(bytes, hash); });
        if (!loaded) state.SkipWithError(loaded.error.c_str());
        benchmark::DoNotOptimize(loaded);
    }
    const double ms = totalMs / static_cast<double>(state.iterations());
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.counters["load_ms"] = ms;
    state.counters["of_cached_goal"] = ms / kCachedBuildGoalMs;
}
BENCHMARK(BM_LoadHotelFromBytes)->Unit(benchmark::kMillisecond)->UseManualTime();

// From room 1's entry to room 100's: the whole chain, through every doorway.
void BM_PathAcrossHotel(benchmark::State& state) {
    const Hotel& hotel = TheHotel();
    if (!hotel.firstRoom || !hotel.lastRoom) {
        state.SkipWithError("the hotel has no room 1 or room 100");
        return;
    }
    auto baked = NavMesh::Bake(hotel.geometry, hotel.settings);
    if (!baked) {
        state.SkipWithError(baked.error.c_str());
        return;
    }
    NavMesh& mesh = *baked.mesh;
    engine::NavPath path;
    for (auto _ : state) {
        path = mesh.FindPath(*hotel.firstRoom, *hotel.lastRoom);
        benchmark::DoNotOptimize(path);
    }
    if (path.status != engine::NavPathStatus::Complete)
        state.SkipWithError("the path across the hotel did not arrive");
    state.counters["corners"] = static_cast<double>(path.corners.size());
    state.counters["metres"] = NavMesh::PathLength(path);
}
BENCHMARK(BM_PathAcrossHotel)->Unit(benchmark::kMicrosecond);

}  // namespace
