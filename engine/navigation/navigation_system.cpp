#include "engine/navigation/navigation_system.h"

#include <algorithm>
#include <array>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <exception>

#include "engine/files/file_store.h"
#include "engine/navigation/nav_geometry_key.h"
#include "engine/objects/application.h"
#include "engine/physics/box_collider.h"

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

}  // namespace

NavigationSystem::NavigationSystem(Application& app) : app_(app) {}

NavigationSystem::~NavigationSystem() = default;

void NavigationSystem::Rebuild() {
    ++version_;
    try {
        const std::vector<const BoxCollider*> boxes = LevelBoxes();
        const bool walkable = std::any_of(boxes.begin(), boxes.end(), [this](const BoxCollider* b) {
            return AreaOf(*b) == NavArea::Walkable;
        });
        if (!walkable) {
            mesh_.reset();
            return;
        }
        // Keyed straight from the boxes: a start that finds its mesh in hand or in the cache never
        // copies the level's triangles.
        const std::uint64_t hash = KeyOf(boxes);
        // A reload of the same scene: the mesh in hand is the one the cache would give.
        if (mesh_ && mesh_->Hash() == hash && mesh_->Settings() == settings_) return;
        mesh_.reset();
        const std::string name = CacheFileName(hash);
        mesh_ = LoadCached(hash, name);
        if (!mesh_) mesh_ = BakeAndCache(GeometryOf(boxes), name);
    } catch (const std::exception& e) {
        // The game goes on without a mesh: agents then walk straight, nothing crashes.
        mesh_.reset();
        app_.log().Error(std::string("Navigation mesh not built: ") + e.what());
    }
}

NavGeometry NavigationSystem::CollectGeometry() const { return GeometryOf(LevelBoxes()); }

std::uint64_t NavigationSystem::CacheKey() const { return KeyOf(LevelBoxes()); }

std::vector<const BoxCollider*> NavigationSystem::LevelBoxes() const {
    std::vector<const BoxCollider*> boxes;
    // Creation order, so the same scene always gives the same triangles and the same key.
    for (BoxCollider* box : app_.FindObjectsOfType<BoxCollider>(true))
        if (!IsLeftOut(*box)) boxes.push_back(box);
    return boxes;
}

NavGeometry NavigationSystem::GeometryOf(const std::vector<const BoxCollider*>& boxes) const {
    NavGeometry geometry;
    for (const BoxCollider* box : boxes) AddBox(geometry, *box);
    return geometry;
}

std::uint64_t NavigationSystem::KeyOf(const std::vector<const BoxCollider*>& boxes) const {
    // What GeometryOf would hold: every box gives its 8 corners and 12 triangles over them,
    // numbered as kBoxFaces numbers them.
    NavGeometryKey key(boxes.size() * 8);
    std::array<Vector3, 8> corners;
    for (const BoxCollider* box : boxes) {
        Corners(*box, corners);
        for (const Vector3& corner : corners) key.Vertex(corner);
    }
    key.IndexCount(boxes.size() * 36);
    for (std::size_t b = 0; b < boxes.size(); ++b)
        for (const auto& face : kBoxFaces)
            for (int corner : face) key.Index(static_cast<int>(b * 8) + corner);
    for (const BoxCollider* box : boxes) {
        const NavArea area = AreaOf(*box);
        for (int t = 0; t < 12; ++t) key.Area(area);
    }
    return key.Finish(settings_);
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

NavArea NavigationSystem::AreaOf(const BoxCollider& box) const {
    return walkableLayers_.Contains(box.gameObject().layer()) ? NavArea::Walkable
                                                              : NavArea::Blocking;
}

bool NavigationSystem::Corners(const BoxCollider& box, std::array<Vector3, 8>& corners) {
    // Placed as the physics places it: scale per axis (its sign ignored), then rotation.
    const Transform& t = box.transform();
    const Vector3 scale = t.lossyScale();
    const Vector3 absScale{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    const Vector3 size = box.size();
    const Vector3 half =
        Vector3::Scale({std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)}, absScale) * 0.5f;
    const Quaternion rotation = t.rotation();
    const Vector3 center = t.position() + rotation * Vector3::Scale(box.center(), scale);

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
    if (!aligned) return false;
    // Exactly its bounds, corner k numbered as NavGeometry::AddBox numbers them.
    for (int k = 0; k < 8; ++k)
        corners[k] = {(k & 1) ? hi.x : lo.x, (k & 2) ? hi.y : lo.y, (k & 4) ? hi.z : lo.z};
    return true;
}

void NavigationSystem::AddBox(NavGeometry& geometry, const BoxCollider& box) const {
    const NavArea area = AreaOf(box);
    std::array<Vector3, 8> corners;
    if (Corners(box, corners)) {
        geometry.AddBox(corners[0], corners[7], area);
        return;
    }
    std::vector<int> indices;
    indices.reserve(36);
    for (const auto& face : kBoxFaces) indices.insert(indices.end(), {face[0], face[1], face[2]});
    geometry.AddMesh({corners.begin(), corners.end()}, indices, area);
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
    NavMeshResult baked = NavMesh::Bake(geometry, settings_, bakeThreads_);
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
