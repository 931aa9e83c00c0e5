#include "engine/navigation/nav_geometry.h"

#include <stdexcept>

#include "engine/navigation/nav_geometry_key.h"

namespace engine {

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
    NavGeometryKey key(vertices_.size());
    for (const Vector3& v : vertices_) key.Vertex(v);
    key.IndexCount(indices_.size());
    for (int index : indices_) key.Index(index);
    for (NavArea area : areas_) key.Area(area);
    return key.Finish(settings);
}

}  // namespace engine
