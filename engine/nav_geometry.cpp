#include "engine/nav_geometry.h"

#include <bit>
#include <stdexcept>

#include "engine/nav_mesh_builder.h"

namespace engine {

namespace {

// FNV-1a, 64 bits, fed byte by byte in little-endian order so the key does not depend on the
// machine that computes it.
class Fnv1a {
public:
    void Byte(std::uint8_t b) {
        state_ ^= b;
        state_ *= 0x100000001b3ull;
    }
    void U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void Float(float f) {
        // -0 and +0 bake the same mesh, so they hash the same.
        U32(f == 0.0f ? 0u : std::bit_cast<std::uint32_t>(f));
    }
    std::uint64_t Value() const { return state_; }

private:
    std::uint64_t state_ = 0xcbf29ce484222325ull;
};

}  // namespace

void NavGeometry::AddTriangle(Vector3 a, Vector3 b, Vector3 c, NavArea area) {
    const int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), {a, b, c});
    indices_.insert(indices_.end(), {base, base + 1, base + 2});
    areas_.push_back(area);
}

void NavGeometry::AddBox(Vector3 min, Vector3 max, NavArea area) {
    const int base = static_cast<int>(vertices_.size());
    // Corner k has x from bit 0, y from bit 1, z from bit 2.
    for (int k = 0; k < 8; ++k) {
        vertices_.push_back(
            {(k & 1) ? max.x : min.x, (k & 2) ? max.y : min.y, (k & 4) ? max.z : min.z});
    }
    // Two triangles per face, wound so that Cross(b - a, c - a) points out of the box.
    static constexpr int kFaces[12][3] = {
        {2, 6, 7}, {2, 7, 3},  // top (+y): the floor of a slab
        {0, 1, 5}, {0, 5, 4},  // bottom (-y)
        {1, 3, 7}, {1, 7, 5},  // +x
        {0, 4, 6}, {0, 6, 2},  // -x
        {4, 5, 7}, {4, 7, 6},  // +z
        {0, 2, 3}, {0, 3, 1},  // -z
    };
    for (const auto& face : kFaces) {
        indices_.insert(indices_.end(), {base + face[0], base + face[1], base + face[2]});
        areas_.push_back(area);
    }
}

void NavGeometry::AddMesh(const std::vector<Vector3>& vertices, const std::vector<int>& indices,
                          NavArea area) {
    if (indices.size() % 3 != 0) {
        throw std::invalid_argument("navigation mesh: index count is not a multiple of three");
    }
    for (int index : indices) {
        if (index < 0 || index >= static_cast<int>(vertices.size())) {
            throw std::invalid_argument("navigation mesh: index outside the vertex list");
        }
    }
    const int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (int index : indices) indices_.push_back(base + index);
    areas_.insert(areas_.end(), indices.size() / 3, area);
}

std::uint64_t NavGeometry::Hash(const NavMeshSettings& settings) const {
    Fnv1a h;
    h.U32(NavMeshBuilder::kBakeVersion);
    h.U32(static_cast<std::uint32_t>(vertices_.size()));
    for (const Vector3& v : vertices_) {
        h.Float(v.x);
        h.Float(v.y);
        h.Float(v.z);
    }
    h.U32(static_cast<std::uint32_t>(indices_.size()));
    for (int index : indices_) h.U32(static_cast<std::uint32_t>(index));
    for (NavArea area : areas_) h.Byte(static_cast<std::uint8_t>(area));
    for (float f : {settings.agentRadius, settings.agentHeight, settings.maxClimb,
                    settings.maxSlope, settings.cellSize, settings.cellHeight, settings.tileSize}) {
        h.Float(f);
    }
    return h.Value();
}

}  // namespace engine
