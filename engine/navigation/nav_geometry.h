#pragma once

#include <cstdint>
#include <vector>

#include "engine/maths/vector3.h"

namespace engine {

// How a triangle of the level takes part in the navigation mesh. Both kinds block the agent
// (it cannot walk through them); only Walkable surfaces that are flat enough become floor.
// Walls, ceilings and furniture tops are Blocking, so the tops of walls do not turn into little
// islands that a nearest-point query could snap to.
enum class NavArea : std::uint8_t { Walkable, Blocking };

// The agent a mesh is baked for and how finely. The defaults suit a person-sized agent in rooms
// a few metres across with doorways about 1.2 m wide.
// - cellSize 0.1 m: the agent radius is 3 cells and a 1.2 m doorway stays 0.6 m wide after the
//   walls are pushed out by the radius, so no doorway closes through rounding.
// - cellHeight 0.05 m: steps and the climb limit land on whole cells (0.35 m = 7 cells).
// - tileSize 25.6 m (256 cells): the level is baked in square tiles, each a small heightfield,
//   so memory stays bounded however long the chain of rooms grows, and the tiles bake in
//   parallel: a level of 82 x 82 m takes about 0.45 s on one core, 0.06 s on 15.
struct NavMeshSettings {
    float agentRadius = 0.3f;  // metres; the mesh keeps this far from walls
    float agentHeight = 1.8f;  // metres of clearance needed above the floor
    float maxClimb = 0.35f;    // metres; higher ledges block, lower steps are walked over
    float maxSlope = 45.0f;    // degrees; steeper Walkable faces do not count as floor
    float cellSize = 0.1f;     // metres, horizontal voxel size
    float cellHeight = 0.05f;  // metres, vertical voxel size
    float tileSize = 25.6f;    // metres along x and z of one tile

    bool operator==(const NavMeshSettings&) const = default;
};

// The static level as the navigation bake sees it: one soup of triangles, each with its area.
// A walkable face must be wound so that Cross(b - a, c - a) points up (+y); AddBox does this
// for every face it adds.
class NavGeometry {
public:
    void AddTriangle(Vector3 a, Vector3 b, Vector3 c, NavArea area = NavArea::Walkable);
    // Adds a closed axis-aligned box (12 triangles, outward faces). For a floor slab the top
    // face is walkable floor; a Blocking box (wall, table) only takes space away.
    void AddBox(Vector3 min, Vector3 max, NavArea area = NavArea::Walkable);
    // Adds an indexed mesh; every three indices make a triangle. Indices refer to `vertices`
    // only, not to what was added before. A count that is not a multiple of three or an index
    // outside `vertices` is a caller's mistake and throws std::invalid_argument.
    void AddMesh(const std::vector<Vector3>& vertices, const std::vector<int>& indices,
                 NavArea area = NavArea::Walkable);

    const std::vector<Vector3>& Vertices() const { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }
    const std::vector<NavArea>& Areas() const { return areas_; }  // one per triangle
    int TriangleCount() const { return static_cast<int>(areas_.size()); }
    bool Empty() const { return areas_.empty(); }

    // A stable 64-bit key for the mesh baked from this geometry with these settings: FNV-1a
    // over the bits of every coordinate, every index and area, the settings and the bake
    // format. Equal geometry gives equal keys on every run and machine, so it names the cache.
    std::uint64_t Hash(const NavMeshSettings& settings = {}) const;

private:
    std::vector<Vector3> vertices_;
    std::vector<int> indices_;
    std::vector<NavArea> areas_;
};

}  // namespace engine
