/*
 * Folds a level's geometry into one running 64-bit state, with each value broken into bytes that
 * Byte mixes in. The mixing depends on order, so callers must feed pieces in the sequence
 * NavGeometry::Hash uses to get the same key.
 */
#include "engine/navigation/nav_geometry_key.h"

#include <bit>

#include "engine/navigation/nav_mesh_builder.h"

namespace engine {

NavGeometryKey::NavGeometryKey(std::size_t vertexCount) {
    // A new bake version changes the keys, so meshes cached under the old one stop matching.
    U32(NavMeshBuilder::kBakeVersion);
    U32(static_cast<std::uint32_t>(vertexCount));
}

void NavGeometryKey::Vertex(Vector3 v) {
    Float(v.x);
    Float(v.y);
    Float(v.z);
}

void NavGeometryKey::IndexCount(std::size_t count) { U32(static_cast<std::uint32_t>(count)); }

void NavGeometryKey::Index(int index) { U32(static_cast<std::uint32_t>(index)); }

void NavGeometryKey::Area(NavArea area) { Byte(static_cast<std::uint8_t>(area)); }

// Call once: the settings stay mixed into the state, and a second call would add them again.
std::uint64_t NavGeometryKey::Finish(const NavMeshSettings& settings) {
    for (float f : {settings.agentRadius, settings.agentHeight, settings.maxClimb,
                    settings.maxSlope, settings.cellSize, settings.cellHeight, settings.tileSize}) {
        Float(f);
    }
    return state_;
}

void NavGeometryKey::Byte(std::uint8_t b) {
    state_ ^= b;
    state_ *= 0x100000001b3ull;
}

void NavGeometryKey::U32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(v >> (8 * i)));
}

void NavGeometryKey::Float(float f) {
    // -0 and +0 bake the same mesh, so they key the same.
    U32(f == 0.0f ? 0u : std::bit_cast<std::uint32_t>(f));
}

}  // namespace engine
