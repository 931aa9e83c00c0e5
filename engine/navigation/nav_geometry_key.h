#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/maths/vector3.h"
#include "engine/navigation/nav_geometry.h"

namespace engine {

// The cache key of a level's navigation geometry (NavGeometry::Hash), fed piece by piece in the
// order the key reads it: the vertex count, every vertex, the index count, every index, every
// triangle's area, then the settings. A caller that knows its counts up front can key a level
// without first copying all of it into one NavGeometry.
//
// FNV-1a, 64 bits, fed byte by byte in little-endian order, so the key does not depend on the
// machine that computes it.
class NavGeometryKey {
public:
    explicit NavGeometryKey(std::size_t vertexCount);

    void Vertex(Vector3 v);
    void IndexCount(std::size_t count);
    void Index(int index);
    void Area(NavArea area);
    std::uint64_t Finish(const NavMeshSettings& settings);

private:
    void Byte(std::uint8_t b);
    void U32(std::uint32_t v);
    void Float(float f);

    std::uint64_t state_ = 0xcbf29ce484222325ull;
};

}  // namespace engine
