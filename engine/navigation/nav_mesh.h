#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/maths/vector3.h"
#include "engine/navigation/nav_geometry.h"

namespace engine {

enum class NavPathStatus {
    Complete,  // the path ends at the target (on the mesh, at its nearest floor point)
    Partial,   // the target cannot be reached: the path ends as near to it as the search got
    Invalid,   // no path at all: the start is off the mesh, or a coordinate is not a number
};

// A path as an agent follows it: corners[0] is the start on the mesh, each further corner is
// where the straight line has to turn, the last one is where the path ends (a path that ends
// where it starts has one corner). Heights are the floor's: exact for floors at whole cell
// heights, otherwise up to one cell height above.
struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    std::vector<Vector3> corners;
    // The search ran out of nodes before it was done: a Partial path then says only that the
    // search stopped early, not that the target cannot be reached, and even a Complete one may
    // not be the shortest.
    bool outOfNodes = false;
};

struct NavMeshResult;

// A baked navigation mesh and the queries on it. It owns its Detour mesh and its one query
// object; nothing is shared between meshes. Queries reuse that object's search memory, so they
// are non-const: calls on one mesh must not overlap (different meshes are independent).
class NavMesh {
public:
    // How far (metres, horizontally; one agent height vertically) a start or target may be
    // from the floor and still count as standing on it. Targets such as a key on a table or a
    // door in a wall sit a little off the floor the agent can walk on.
    static constexpr float kReachDistance = 1.0f;

    // Bakes with Recast, the tiles on up to `threads` threads (0: all cores); the mesh is the
    // same byte for byte however many. Fails (with the reason) on empty or broken geometry,
    // unusable settings, or a level without any floor.
    static NavMeshResult Bake(const NavGeometry& geometry, const NavMeshSettings& settings = {},
                              int threads = 0);
    // Loads what ToBytes wrote. Fails cleanly, never reads out of bounds, on a mesh baked for
    // other geometry or settings (hash differs from expectedHash), on another format version,
    // and on truncated or damaged bytes.
    static NavMeshResult FromBytes(std::span<const std::uint8_t> bytes, std::uint64_t expectedHash);

    NavMesh(NavMesh&& other) noexcept;
    NavMesh& operator=(NavMesh&& other) noexcept;
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;
    ~NavMesh();

    // The shortest path over the floor from start to end. Both are first put on the floor
    // (within kReachDistance). A target that is off the floor, or on floor the start cannot
    // reach (a sealed room), gives a Partial path. It ends in the reachable polygon the search
    // judged closest to the target (by its edge midpoints), at that polygon's point nearest the
    // target: near the target, though not always the nearest reachable point of all.
    NavPath FindPath(Vector3 start, Vector3 end);
    // How many polygons one search may visit. By default a search can visit every polygon
    // (with a floor of 256 and Detour's ceiling of 65535), so it never runs out of nodes on its
    // own mesh; a smaller limit bounds the work of a search. Clamped to 4..65535; false (the
    // limit unchanged) when Detour cannot get the memory.
    bool SetSearchNodeLimit(int nodes);
    int SearchNodeLimit() const;
    // The point of the floor nearest to `point`, if one lies within maxDistance of it.
    std::optional<Vector3> SamplePosition(Vector3 point, float maxDistance);
    // Length of the polyline through the corners (0 for fewer than two).
    static float PathLength(std::span<const Vector3> corners);
    static float PathLength(const NavPath& path) { return PathLength(path.corners); }

    // The mesh as bytes for the cache, with the hash it was baked for and a checksum.
    std::vector<std::uint8_t> ToBytes() const;

    std::uint64_t Hash() const { return hash_; }
    const NavMeshSettings& Settings() const { return settings_; }
    int TileCount() const;
    int PolygonCount() const;

private:
    struct Detour;  // the Detour mesh, its query object and the search buffers

    NavMeshSettings settings_;
    std::uint64_t hash_ = 0;
    Vector3 origin_;  // minimum corner of tile (0, 0)
    std::unique_ptr<Detour> detour_;

    NavMesh();
    static NavMeshResult Assemble(const NavMeshSettings& settings, std::uint64_t hash,
                                  Vector3 origin,
                                  const std::vector<std::vector<std::uint8_t>>& tiles);
};

// What Bake and FromBytes hand back: a mesh, or the reason there is none.
struct NavMeshResult {
    std::optional<NavMesh> mesh;
    std::string error;

    explicit operator bool() const { return mesh.has_value(); }
};

}  // namespace engine
