#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/maths/vector3.h"
#include "engine/navigation/nav_geometry.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/objects/layer_mask.h"

namespace engine {

class Application;
class BoxCollider;

// The navigation mesh of the running scene. Once a scene is built, the application asks for a
// rebuild: the static boxes of the level are gathered, and the mesh is read from the data
// folder's cache when one was baked for exactly that geometry, else baked and cached.
//
// What counts as level geometry: every enabled, solid (non-trigger) BoxCollider that moves with
// no Rigidbody, on active and inactive objects alike, since the rooms ahead start switched off
// and the agents must still plan through them. Left out: anything carrying the left-out tag (none
// by default), and everything under such an object, so that a scene can keep doors that open
// and close from cutting its level into sealed rooms.
//
// Walkable or blocking: a box whose object is on one of the walkable layers (by default every
// layer) offers its upward faces as floor; every other box only takes space away, so a scene that
// names its floor layers keeps the tops of walls, ceilings and furniture from becoming floor. A
// box is taken as it stands in the world (position, rotation, scale), as the physics sees it.
// The scene sets both while it is built, before the bake that follows the build.
class NavigationSystem {
public:
    explicit NavigationSystem(Application& app);
    ~NavigationSystem();
    NavigationSystem(const NavigationSystem&) = delete;
    NavigationSystem& operator=(const NavigationSystem&) = delete;

    LayerMask walkableLayers() const { return walkableLayers_; }
    void SetWalkableLayers(LayerMask layers) { walkableLayers_ = layers; }
    // Empty: no tag is left out.
    const std::string& leftOutTag() const { return leftOutTag_; }
    void SetLeftOutTag(std::string tag) { leftOutTag_ = std::move(tag); }
    const NavMeshSettings& settings() const { return settings_; }
    void SetSettings(const NavMeshSettings& settings) { settings_ = settings; }
    // The threads a bake may use (0, the default: all cores); the mesh is the same either way.
    int bakeThreads() const { return bakeThreads_; }
    void SetBakeThreads(int threads) { bakeThreads_ = threads; }

    // Gathers the level again and bakes (or loads) its mesh. The application calls it after
    // every scene build; a level that changed shape afterwards can call it again. When the
    // geometry is the same as the current mesh's, the mesh is kept as it is.
    void Rebuild();
    // The level as it stands now: what Rebuild would bake, and the key that names its cache
    // (always CollectGeometry().Hash(settings())).
    NavGeometry CollectGeometry() const;
    std::uint64_t CacheKey() const;

    // The current mesh, or null when the scene has no walkable floor (menus) or the bake failed.
    NavMesh* mesh() { return mesh_ ? &*mesh_ : nullptr; }
    // The corners of the way from `from` to `to`; empty without a mesh or when `from` is off
    // it. An unreachable `to` gives the way to the reachable point nearest to it.
    std::vector<Vector3> FindPath(Vector3 from, Vector3 to);

    // Goes up whenever the mesh may have changed, so agents know to plan again.
    std::uint64_t version() const { return version_; }
    int bakeCount() const { return bakeCount_; }
    int cacheLoadCount() const { return cacheLoadCount_; }

    // "navmesh-<16 hex digits>.bin": the cache of the mesh baked for that geometry key.
    static std::string CacheFileName(std::uint64_t hash);

private:
    Application& app_;
    LayerMask walkableLayers_ = LayerMask::Everything();
    std::string leftOutTag_;
    NavMeshSettings settings_;
    int bakeThreads_ = 0;
    std::optional<NavMesh> mesh_;
    std::uint64_t version_ = 0;
    int bakeCount_ = 0;
    int cacheLoadCount_ = 0;

    bool IsLeftOut(const BoxCollider& box) const;
    std::vector<const BoxCollider*> LevelBoxes() const;
    NavGeometry GeometryOf(const std::vector<const BoxCollider*>& boxes) const;
    std::uint64_t KeyOf(const std::vector<const BoxCollider*>& boxes) const;
    NavArea AreaOf(const BoxCollider& box) const;
    // The box's corners in the world; true when it stands axis-aligned, and the corners are
    // then exactly its bounds.
    static bool Corners(const BoxCollider& box, std::array<Vector3, 8>& corners);
    void AddBox(NavGeometry& geometry, const BoxCollider& box) const;
    std::optional<NavMesh> LoadCached(std::uint64_t hash, const std::string& name);
    std::optional<NavMesh> BakeAndCache(const NavGeometry& geometry, const std::string& name);
};

}  // namespace engine
