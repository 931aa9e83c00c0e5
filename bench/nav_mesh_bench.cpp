// Baking and querying the navigation mesh of a hotel-sized level: 100 rooms of 8 x 8 m in a
// chain, laid out as a snake on a 10 x 10 grid, each room joined to the next by a 1.2 m
// doorway, with ceilings and a few pieces of furniture per room.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/nav_mesh.h"
#include "engine/nav_mesh_builder.h"

namespace {

using engine::NavArea;
using engine::NavGeometry;
using engine::NavMesh;
using engine::NavMeshSettings;
using engine::Vector3;

constexpr int kColumns = 10;
constexpr int kRows = 10;
constexpr float kRoom = 8.0f;
constexpr float kWall = 0.2f;
constexpr float kPitch = kRoom + kWall;
constexpr float kHeight = 3.0f;
constexpr float kDoorWidth = 1.2f;
constexpr float kDoorHeight = 2.1f;

// A wall along x (alongX) or z from `from` to `to` at `at`, with a doorway in its middle when
// asked.
void AddWall(NavGeometry& g, bool alongX, float at, float from, float to, bool door) {
    auto box = [&](float a0, float a1, float y0, float y1) {
        if (alongX) {
            g.AddBox({a0, y0, at}, {a1, y1, at + kWall}, NavArea::Blocking);
        } else {
            g.AddBox({at, y0, a0}, {at + kWall, y1, a1}, NavArea::Blocking);
        }
    };
    if (!door) {
        box(from, to, 0.0f, kHeight);
        return;
    }
    const float mid = (from + to) / 2.0f;
    box(from, mid - kDoorWidth / 2, 0.0f, kHeight);
    box(mid + kDoorWidth / 2, to, 0.0f, kHeight);
    box(mid - kDoorWidth / 2, mid + kDoorWidth / 2, kDoorHeight, kHeight);
}

// Room (column, row) comes at position `order` in the chain: rows alternate direction.
int Order(int column, int row) {
    return row * kColumns + (row % 2 == 0 ? column : kColumns - 1 - column);
}

NavGeometry Hotel() {
    NavGeometry g;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const float x = column * kPitch + kWall;
            const float z = row * kPitch + kWall;
            // The floor runs on under the walls, so doorways have a floor too.
            g.AddBox({x - kWall, -0.2f, z - kWall}, {x + kRoom + kWall, 0.0f, z + kRoom + kWall});
            g.AddBox({x, kHeight, z}, {x + kRoom, kHeight + 0.2f, z + kRoom}, NavArea::Blocking);
            // A bed, a wardrobe and a table, placed a little differently in every room.
            const float shift = static_cast<float>((column * 7 + row * 3) % 5) * 0.4f;
            g.AddBox({x + 0.5f + shift, 0.0f, z}, {x + 2.1f + shift, 0.5f, z + 2.0f},
                     NavArea::Blocking);
            g.AddBox({x + kRoom - 0.6f, 0.0f, z + 1.0f + shift},
                     {x + kRoom, 2.0f, z + 2.0f + shift}, NavArea::Blocking);
            g.AddBox({x + 3.0f, 0.0f, z + 4.5f - shift}, {x + 4.2f, 0.75f, z + 5.3f - shift},
                     NavArea::Blocking);
        }
    }
    // Walls between columns (running along z) and between rows (running along x).
    for (int line = 0; line <= kColumns; ++line) {
        for (int row = 0; row < kRows; ++row) {
            const bool door = line > 0 && line < kColumns &&
                              std::abs(Order(line - 1, row) - Order(line, row)) == 1;
            AddWall(g, false, line * kPitch, row * kPitch, (row + 1) * kPitch + kWall, door);
        }
    }
    for (int line = 0; line <= kRows; ++line) {
        for (int column = 0; column < kColumns; ++column) {
            const bool door = line > 0 && line < kRows &&
                              std::abs(Order(column, line - 1) - Order(column, line)) == 1;
            AddWall(g, true, line * kPitch, column * kPitch, (column + 1) * kPitch + kWall, door);
        }
    }
    return g;
}

// Centre of room (column, row), on the floor.
Vector3 RoomCentre(int column, int row) {
    return {column * kPitch + kWall + kRoom / 2, 0.0f, row * kPitch + kWall + kRoom / 2};
}

// The whole bake with the default settings, as a scene build runs it (all cores).
void BM_BakeHotel(benchmark::State& state) {
    const NavGeometry hotel = Hotel();
    for (auto _ : state) {
        auto baked = NavMesh::Bake(hotel);
        if (!baked) {
            state.SkipWithError(baked.error.c_str());
            break;
        }
        state.counters["tiles"] = baked.mesh->TileCount();
        state.counters["polygons"] = baked.mesh->PolygonCount();
        state.counters["bytes"] = static_cast<double>(baked.mesh->ToBytes().size());
        benchmark::DoNotOptimize(baked);
    }
}
BENCHMARK(BM_BakeHotel)->Unit(benchmark::kMillisecond)->UseRealTime();

// The Recast part alone by tile edge in cells and threads (0: one per core): 128 (12.8 m),
// 256 (25.6 m, the default), 512, and 1024, one tile for the whole 82 m hotel, that is a
// single-tile mesh.
void BM_BakeHotelTiles(benchmark::State& state) {
    const NavGeometry hotel = Hotel();
    NavMeshSettings settings;
    settings.tileSize = static_cast<float>(state.range(0)) * settings.cellSize;
    for (auto _ : state) {
        engine::NavMeshBuilder builder(hotel, settings);
        if (!builder.Build(static_cast<int>(state.range(1)))) {
            state.SkipWithError(builder.Error().c_str());
            break;
        }
        state.counters["tiles"] = static_cast<double>(builder.Tiles().size());
        benchmark::DoNotOptimize(builder.Tiles());
    }
}
BENCHMARK(BM_BakeHotelTiles)
    ->ArgsProduct({{128, 256, 512, 1024}, {1, 0}})
    ->ArgNames({"cells", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_LoadHotelFromBytes(benchmark::State& state) {
    const NavGeometry hotel = Hotel();
    auto baked = NavMesh::Bake(hotel);
    if (!baked) {
        state.SkipWithError(baked.error.c_str());
        return;
    }
    const auto bytes = baked.mesh->ToBytes();
    const auto hash = baked.mesh->Hash();
    for (auto _ : state) {
        auto loaded = NavMesh::FromBytes(bytes, hash);
        if (!loaded) state.SkipWithError(loaded.error.c_str());
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(BM_LoadHotelFromBytes)->Unit(benchmark::kMillisecond);

// From the first room to the last: the whole chain, through all 99 doorways.
void BM_PathAcrossHotel(benchmark::State& state) {
    auto baked = NavMesh::Bake(Hotel());
    if (!baked) {
        state.SkipWithError(baked.error.c_str());
        return;
    }
    NavMesh& mesh = *baked.mesh;
    const Vector3 start = RoomCentre(0, 0);
    const Vector3 end = RoomCentre(0, kRows - 1);  // row 9 runs backwards: room 99 is column 0
    for (auto _ : state) {
        auto path = mesh.FindPath(start, end);
        if (path.status != engine::NavPathStatus::Complete) {
            state.SkipWithError("the path across the hotel did not arrive");
        }
        state.counters["corners"] = static_cast<double>(path.corners.size());
        state.counters["metres"] = NavMesh::PathLength(path);
        benchmark::DoNotOptimize(path);
    }
}
BENCHMARK(BM_PathAcrossHotel)->Unit(benchmark::kMicrosecond);

}  // namespace
