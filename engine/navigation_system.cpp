#include "engine/navigation_system.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <exception>

#include "engine/application.h"
#include "engine/box_collider.h"
#include "engine/file_store.h"

namespace engine {

namespace {

// Corners within this of the box's world bounds on every axis make it axis-aligned (a wall
// turned by 90 degrees): such a box goes in exactly as its bounds, with no rounding from the
// rotation, so the same level gives the same cache key however its walls were turned.
constexpr float kAlignedTolerance = 1e-4f;

// The same corner numbering and face winding as NavGeometry::AddBox: corner k takes x from
// bit 0, y from bit 1, z from bit 2, and every face's normal points out of the box. A rotation
// keeps the winding, so the top stays floor-side up.
constexpr int kBoxFaces[12][3] = {
    {2, 6, 7}, {2, 7, 3}, {0, 1, 5}, {0, 5, 4}, {1, 3, 7}, {1, 7, 5},
    {0, 4, 6}, {0, 6, 2}, {4, 5, 7}, {4, 7, 6}, {0, 2, 3}, {0, 3, 1},
};

bool HasWalkable(const NavGeometry& geometry) {
    const auto& areas = geometry.Areas();
    return std::find(areas.begin(), areas.end(), NavArea::Walkable) != areas.end();
}

}  // namespace

NavigationSystem::NavigationSystem(Application& app) : app_(app) {}

NavigationSystem::~NavigationSystem() = default;

void NavigationSystem::Rebuild() {
    ++version_;
    try {
        NavGeometry geometry = CollectGeometry();
        if (!HasWalkable(geometry)) {
            mesh_.reset();
            return;
        }
        const std::uint64_t hash = geometry.Hash(settings_);
        // A reload of the same scene: the mesh in hand is the one the cache would give.
        if (mesh_ && mesh_->Hash() == hash && mesh_->Settings() == settings_) return;
        mesh_.reset();
        const std::string name = CacheFileName(hash);
        mesh_ = LoadCached(hash, name);
        if (!mesh_) mesh_ = BakeAndCache(geometry, name);
    } catch (const std::exception& e) {
        // The game goes on without a mesh: agents then walk straight, nothing crashes.
        mesh_.reset();
        app_.log().Error(std::string("Navigation mesh not built: ") + e.what());
    }
}

NavGeometry NavigationSystem::CollectGeometry() const {
    NavGeometry geometry;
    // Creation order, so the same scene always gives the same triangles and the same key.
    for (BoxCollider* box : app_.FindObjectsOfType<BoxCollider>(true)) {
        if (IsLeftOut(*box)) continue;
        AddBox(geometry, *box);
    }
    return geometry;
}

std::vector<Vector3> NavigationSystem::FindPath(Vector3 from, Vector3 to) {
    if (!mesh_) return {};
    NavPath path = mesh_->FindPath(from, to);
    if (path.status == NavPathStatus::Invalid) return {};
    return std::move(path.corners);
}

std::string NavigationSystem::CacheFileName(std::uint64_t hash) {
    char name[40];
    std::snprintf(name, sizeof name, "navmesh-%016" PRIx64 ".bin", hash);
    return name;
}

bool NavigationSystem::IsLeftOut(const BoxCollider& box) const {
    if (!box.enabled() || box.isTrigger() || box.attachedRigidbody() != nullptr) return true;
    if (leftOutTag_.empty()) return false;
    for (const Transform* t = &box.transform(); t != nullptr; t = t->parent())
        if (t->gameObject().CompareTag(leftOutTag_)) return true;
    return false;
}

void NavigationSystem::AddBox(NavGeometry& geometry, const BoxCollider& box) const {
    const NavArea area =
        walkableLayers_.Contains(box.gameObject().layer()) ? NavArea::Walkable : NavArea::Blocking;
    // Placed as the physics places it: scale per axis (its sign ignored), then rotation.
    const Transform& t = box.transform();
    const Vector3 scale = t.lossyScale();
    const Vector3 absScale{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    const Vector3 size = box.size();
    const Vector3 half =
        Vector3::Scale({std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)}, absScale) * 0.5f;
    const Quaternion rotation = t.rotation();
    const Vector3 center = t.position() + rotation * Vector3::Scale(box.center(), scale);

    std::vector<Vector3> corners(8);
    Vector3 lo = center, hi = center;
    for (int k = 0; k < 8; ++k) {
        const Vector3 local{(k & 1) ? half.x : -half.x, (k & 2) ? half.y : -half.y,
                            (k & 4) ? half.z : -half.z};
        corners[k] = center + rotation * local;
        lo = {std::min(lo.x, corners[k].x), std::min(lo.y, corners[k].y),
              std::min(lo.z, corners[k].z)};
        hi = {std::max(hi.x, corners[k].x), std::max(hi.y, corners[k].y),
              std::max(hi.z, corners[k].z)};
    }
    auto onBounds = [](float v, float a, float b) {
        return std::fabs(v - a) <= kAlignedTolerance || std::fabs(v - b) <= kAlignedTolerance;
    };
    const bool aligned = std::all_of(corners.begin(), corners.end(), [&](const Vector3& c) {
        return onBounds(c.x, lo.x, hi.x) && onBounds(c.y, lo.y, hi.y) && onBounds(c.z, lo.z, hi.z);
    });
    if (aligned) {
        geometry.AddBox(lo, hi, area);
        return;
    }
    std::vector<int> indices;
    indices.reserve(36);
    for (const auto& face : kBoxFaces) indices.insert(indices.end(), {face[0], face[1], face[2]});
    geometry.AddMesh(corners, indices, area);
}

std::optional<NavMesh> NavigationSystem::LoadCached(std::uint64_t hash, const std::string& name) {
    FileStore& files = app_.files();
    if (!files.Exists(name)) return std::nullopt;
    std::optional<std::vector<std::uint8_t>> bytes = files.ReadBytes(name);
    if (!bytes) return std::nullopt;  // unreadable: the store has said why
    NavMeshResult loaded = NavMesh::FromBytes(*bytes, hash);
    if (!loaded) {
        app_.log().Warning("Navigation cache " + name + " is damaged (" + loaded.error +
                           "); baking the mesh again");
        return std::nullopt;
    }
    ++cacheLoadCount_;
    app_.log().Info("Navigation mesh loaded from " + name);
    return std::move(loaded.mesh);
}

std::optional<NavMesh> NavigationSystem::BakeAndCache(const NavGeometry& geometry,
                                                      const std::string& name) {
    NavMeshResult baked = NavMesh::Bake(geometry, settings_);
    if (!baked) {
        app_.log().Warning("Navigation mesh not baked: " + baked.error);
        return std::nullopt;
    }
    ++bakeCount_;
    app_.log().Info("Navigation mesh baked: " + std::to_string(baked.mesh->PolygonCount()) +
                    " polygons in " + std::to_string(baked.mesh->TileCount()) + " tiles");
    // A cache that cannot be written (the store logs why) only costs the next start a bake.
    app_.files().WriteBytes(name, baked.mesh->ToBytes());
    return std::move(baked.mesh);
}

}  // namespace engine
