// The navigation cache is a file of the data folder that Detour reads tile by tile. Inputs are
// either a whole cache file (starting with its magic) or a list of byte edits to a small level's
// real cache, which reaches deep into the tiles quickly. The harness rewrites the trailing
// checksum either way, as a crafted file would carry a valid one, so that the checks behind it
// are what is tested; an accepted mesh is queried all over.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/navigation/nav_geometry.h"
#include "engine/navigation/nav_mesh.h"

namespace {

struct Reference {
    std::vector<std::uint8_t> bytes;
    std::uint64_t hash = 0;
};

// Two rooms joined by a doorway, in tiles small enough that paths cross between them.
const Reference& SmallLevel() {
    static const Reference reference = [] {
        engine::NavGeometry level;
        level.AddBox({0, -0.2f, 0}, {16, 0, 16});
        level.AddBox({7.9f, 0, 0}, {8.1f, 3, 7}, engine::NavArea::Blocking);
        level.AddBox({7.9f, 0, 9}, {8.1f, 3, 16}, engine::NavArea::Blocking);
        engine::NavMeshSettings settings;
        settings.tileSize = 3.2f;
        engine::NavMeshResult baked = engine::NavMesh::Bake(level, settings);
        return Reference{baked.mesh->ToBytes(), baked.mesh->Hash()};
    }();
    return reference;
}

// The checksum the cache ends with: 64-bit FNV-1a of everything before it, little-endian.
void Reseal(std::vector<std::uint8_t>& bytes) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (std::size_t i = 0; i + 8 < bytes.size(); ++i) {
        h ^= bytes[i];
        h *= 0x100000001b3ull;
    }
    for (std::size_t i = 0; i < 8; ++i)
        bytes[bytes.size() - 8 + i] = static_cast<std::uint8_t>(h >> (8 * i));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Reference& reference = SmallLevel();
    std::vector<std::uint8_t> bytes;
    std::uint64_t hash = reference.hash;
    if (size >= 16 && std::memcmp(data, "WNAV", 4) == 0) {
        bytes.assign(data, data + size);
        // Take the file's own geometry key, so that the checks past it are reached.
        hash = 0;
        for (std::size_t i = 0; i < 8; ++i) hash |= std::uint64_t{bytes[8 + i]} << (8 * i);
    } else {
        // Edits of three bytes each: a 16-bit offset into the file and the byte to put there.
        bytes = reference.bytes;
        for (std::size_t i = 0; i + 3 <= size; i += 3) {
            std::size_t at = (std::size_t{data[i]} | std::size_t{data[i + 1]} << 8) % bytes.size();
            bytes[at] = data[i + 2];
        }
    }
    Reseal(bytes);
    engine::NavMeshResult loaded = engine::NavMesh::FromBytes(bytes, hash);
    if (!loaded) return 0;
    for (float x = -2.0f; x <= 18.0f; x += 2.0f)
        for (float z = -2.0f; z <= 18.0f; z += 2.0f) loaded.mesh->SamplePosition({x, 0.5f, z}, 4.0f);
    loaded.mesh->FindPath({1, 0, 1}, {15, 0, 15});
    loaded.mesh->FindPath({15, 0, 1}, {1, 0, 15});
    loaded.mesh->FindPath({-5, 0, -5}, {25, 0, 25});
    return 0;
}
