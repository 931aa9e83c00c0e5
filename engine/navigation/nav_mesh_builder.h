#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/maths/vector3.h"
#include "engine/navigation/nav_geometry.h"

namespace engine {

// Turns level geometry into navigation tiles with Recast, one square tile at a time: voxelise
// the triangles, drop what the agent cannot stand on or fit under, push the floor back from
// walls by the agent radius, cut it into convex polygons. Each non-empty tile comes out as the
// data block Detour loads; NavMesh puts the blocks together. No Recast object outlives its
// tile, so a large level costs one tile's heightfield per thread at a time.
class NavMeshBuilder {
public:
    // Part of every cache key: raise it whenever the bake would give a different mesh for the
    // same geometry and settings (a tuning constant in the .cpp, a change of pipeline).
    static constexpr std::uint32_t kBakeVersion = 1;

    // Level geometry must lie within this distance of the origin on every axis: floats there
    // still resolve millimetres, and every later computation stays far from overflow.
    static constexpr float kMaxCoordinate = 100000.0f;

    // Why these settings cannot bake, or "" when they can.
    static std::string CheckSettings(const NavMeshSettings& settings);
    // The tile edge the settings give: tileSize rounded to whole cells.
    static float TileWidthFor(const NavMeshSettings& settings);

    NavMeshBuilder(const NavGeometry& geometry, const NavMeshSettings& settings);

    // Bakes every tile, on up to `threads` threads (0: one per core). Tiles are independent and
    // are gathered in tile order, so the result is the same byte for byte however many threads
    // ran. False with Error() set when the geometry or the settings are unusable.
    bool Build(int threads = 0);

    const std::string& Error() const { return error_; }
    // Where tile (0, 0) starts (its minimum corner) and how wide every tile is.
    Vector3 Origin() const { return origin_; }
    float TileWidth() const { return tileWidth_; }
    // The Detour data of every tile that has floor, in tile order (row by row along z).
    std::vector<std::vector<std::uint8_t>>& Tiles() { return tiles_; }

private:
    const NavGeometry& geometry_;
    NavMeshSettings settings_;
    std::string error_;
    Vector3 origin_;
    float tileWidth_ = 0.0f;
    int tilesX_ = 0;
    int tilesZ_ = 0;
    float maxY_ = 0.0f;
    std::vector<float> vertices_;                  // x, y, z per vertex, as Recast reads them
    std::vector<std::uint8_t> triangleAreas_;      // Recast area per triangle, slope applied
    std::vector<std::vector<int>> tileTriangles_;  // per tile, the triangles that touch it
    std::vector<std::vector<std::uint8_t>> tiles_;

    bool CheckGeometry();
    void MarkAreas();
    void LayOutTiles();
    // Bakes tile `index` into `data` (left empty when the tile has no floor); false with the
    // reason in `error`. Reads only what the steps above prepared, so tiles can run in parallel.
    bool BuildTile(int index, std::vector<std::uint8_t>& data, std::string& error) const;
};

}  // namespace engine
