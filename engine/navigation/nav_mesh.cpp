#include "engine/navigation/nav_mesh.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/navigation/nav_mesh_builder.h"

namespace engine {

namespace {

static_assert(sizeof(dtPolyRef) == 4, "the cache layout assumes Detour's 32-bit polygon refs");

// The cache file: "WNAV", format, geometry hash, settings, tile grid, tiles, checksum. Our own
// fields are little-endian; each tile is Detour's data block as it lies in memory, checked
// field by field before Detour sees it.
constexpr std::uint8_t kMagic[4] = {'W', 'N', 'A', 'V'};
constexpr std::uint32_t kFileVersion = 1;
constexpr std::size_t kChecksumSize = 8;
constexpr std::uint32_t kMaxTiles = 1u << 16;

// Detour refs are 32 bits: tile index, polygon index and a salt of at least 10 bits.
constexpr int kRefBitsForTilesAndPolys = 22;

std::uint64_t Checksum(std::span<const std::uint8_t> bytes) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (std::uint8_t b : bytes) {
        h ^= b;
        h *= 0x100000001b3ull;
    }
    return h;
}

class Writer {
public:
    void U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void U64(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void F32(float f) {
        std::uint32_t v;
        std::memcpy(&v, &f, sizeof v);
        U32(v);
    }
    void Bytes(const unsigned char* data, std::size_t size) {
        bytes.insert(bytes.end(), data, data + size);
    }

    std::vector<std::uint8_t> bytes;
};

// Reads until the first short read; after that every read gives zero and ok() stays false.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool ok() const { return ok_; }
    std::size_t Remaining() const { return bytes_.size() - pos_; }

    std::uint32_t U32() {
        std::uint32_t v = 0;
        if (!Take(4)) return 0;
        for (int i = 0; i < 4; ++i)
            v |= static_cast<std::uint32_t>(bytes_[pos_ - 4 + i]) << (8 * i);
        return v;
    }
    std::uint64_t U64() {
        const std::uint64_t lo = U32();
        const std::uint64_t hi = U32();
        return lo | (hi << 32);
    }
    float F32() {
        const std::uint32_t v = U32();
        float f;
        std::memcpy(&f, &v, sizeof f);
        return f;
    }
    std::span<const std::uint8_t> Bytes(std::size_t size) {
        if (!Take(size)) return {};
        return bytes_.subspan(pos_ - size, size);
    }

private:
    bool Take(std::size_t size) {
        if (!ok_ || Remaining() < size) {
            ok_ = false;
            return false;
        }
        pos_ += size;
        return true;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A coordinate in a loaded mesh: finite and near enough to the origin that no distance or
// cost computed from it overflows (an infinite cost would send Detour's search round forever).
bool Within(float f) {
    return std::fabs(f) <= NavMeshBuilder::kMaxCoordinate * 2.0f;
}

std::int64_t Align4(std::int64_t n) {
    return (n + 3) & ~std::int64_t{3};
}

template <typename T>
T ReadAt(std::span<const std::uint8_t> data, std::int64_t offset, std::int64_t index) {
    T value;
    std::memcpy(&value, data.data() + offset + index * static_cast<std::int64_t>(sizeof(T)),
                sizeof(T));
    return value;
}

// Checks one Detour tile block the way Detour will read it: every count against the block
// size, every index against its array. Detour trusts its data completely, and a cache file is
// outside input, so nothing reaches dtNavMesh::addTile without passing this.
std::string CheckTile(std::span<const std::uint8_t> data) {
    if (data.size() < sizeof(dtMeshHeader)) return "a tile is shorter than its header";
    const auto header = ReadAt<dtMeshHeader>(data, 0, 0);
    if (header.magic != DT_NAVMESH_MAGIC || header.version != DT_NAVMESH_VERSION) {
        return "a tile is not in this build's Detour format";
    }
    constexpr int kMaxCount = 1 << 24;
    for (int count : {header.polyCount, header.vertCount, header.maxLinkCount,
                      header.detailMeshCount, header.detailVertCount, header.detailTriCount,
                      header.bvNodeCount, header.offMeshConCount}) {
        if (count < 0 || count > kMaxCount) return "a tile has an impossible count";
    }
    if (header.polyCount < 1 || header.vertCount < 3 || header.maxLinkCount < 1 ||
        header.offMeshConCount != 0 || header.offMeshBase != header.polyCount ||
        header.detailMeshCount != header.polyCount || header.layer != 0 || header.x < 0 ||
        header.y < 0 || header.x >= 1 << 16 || header.y >= 1 << 16) {
        return "a tile has an inconsistent header";
    }
    for (float f : {header.walkableHeight, header.walkableRadius, header.walkableClimb,
                    header.bvQuantFactor}) {
        if (!Within(f) || f < 0.0f) return "a tile has a bad agent or bounds value";
    }
    for (int a = 0; a < 3; ++a) {
        if (!Within(header.bmin[a]) || !Within(header.bmax[a]) || header.bmin[a] > header.bmax[a] ||
            // Detour quantises query boxes to 16 bits over the tile bounds.
            header.bvQuantFactor * (header.bmax[a] - header.bmin[a]) > 65000.0f) {
            return "a tile has bad bounds";
        }
    }

    const std::int64_t vertsAt = Align4(sizeof(dtMeshHeader));
    const std::int64_t polysAt = vertsAt + Align4(std::int64_t{12} * header.vertCount);
    const std::int64_t linksAt = polysAt + Align4(sizeof(dtPoly) * std::int64_t{header.polyCount});
    const std::int64_t detailMeshesAt =
        linksAt + Align4(sizeof(dtLink) * std::int64_t{header.maxLinkCount});
    const std::int64_t detailVertsAt =
        detailMeshesAt + Align4(sizeof(dtPolyDetail) * std::int64_t{header.detailMeshCount});
    const std::int64_t detailTrisAt =
        detailVertsAt + Align4(std::int64_t{12} * header.detailVertCount);
    const std::int64_t bvTreeAt = detailTrisAt + Align4(std::int64_t{4} * header.detailTriCount);
    const std::int64_t end = bvTreeAt + Align4(sizeof(dtBVNode) * std::int64_t{header.bvNodeCount});
    if (end != static_cast<std::int64_t>(data.size()))
        return "a tile's size does not match its counts";

    for (std::int64_t i = 0; i < std::int64_t{3} * header.vertCount; ++i) {
        if (!Within(ReadAt<float>(data, vertsAt, i))) return "a tile has a bad vertex";
    }
    for (std::int64_t i = 0; i < std::int64_t{3} * header.detailVertCount; ++i) {
        if (!Within(ReadAt<float>(data, detailVertsAt, i))) return "a tile has a bad vertex";
    }
    for (int p = 0; p < header.polyCount; ++p) {
        const auto poly = ReadAt<dtPoly>(data, polysAt, p);
        if (poly.vertCount < 3 || poly.vertCount > DT_VERTS_PER_POLYGON ||
            poly.getType() != DT_POLYTYPE_GROUND) {
            return "a tile has a malformed polygon";
        }
        for (int j = 0; j < poly.vertCount; ++j) {
            if (poly.verts[j] >= header.vertCount) return "a polygon refers to a missing vertex";
            const unsigned short nei = poly.neis[j];
            if (nei != 0 && !(nei & DT_EXT_LINK) && nei > header.polyCount) {
                return "a polygon refers to a missing neighbour";
            }
        }
        const auto detail = ReadAt<dtPolyDetail>(data, detailMeshesAt, p);
        if (detail.triCount < 1 ||
            std::int64_t{detail.vertBase} + detail.vertCount > header.detailVertCount ||
            std::int64_t{detail.triBase} + detail.triCount > header.detailTriCount) {
            return "a polygon's height detail lies outside the tile";
        }
        const int corners = poly.vertCount + detail.vertCount;
        // Detour's nearest-point search walks the edges flagged as the polygon's boundary and
        // reads the closest one it found without checking that it found any: a polygon must
        // have at least one.
        constexpr int kAnyBoundaryEdge = DT_DETAIL_EDGE_BOUNDARY | (DT_DETAIL_EDGE_BOUNDARY << 2) |
                                         (DT_DETAIL_EDGE_BOUNDARY << 4);
        bool hasBoundary = false;
        for (int t = 0; t < detail.triCount; ++t) {
            const std::int64_t at = (std::int64_t{detail.triBase} + t) * 4;
            for (int k = 0; k < 3; ++k) {
                const auto index = ReadAt<std::uint8_t>(data, detailTrisAt, at + k);
                if (index >= corners) return "a height detail triangle refers to a missing vertex";
            }
            if (ReadAt<std::uint8_t>(data, detailTrisAt, at + 3) & kAnyBoundaryEdge)
                hasBoundary = true;
        }
        if (!hasBoundary) return "a polygon's height detail has no boundary edge";
    }
    for (int n = 0; n < header.bvNodeCount; ++n) {
        const auto node = ReadAt<dtBVNode>(data, bvTreeAt, n);
        // A leaf names its polygon; an inner node says how far to skip when its box misses.
        if (node.i >= 0 ? node.i >= header.polyCount
                        : std::int64_t{-std::int64_t{node.i}} > header.bvNodeCount - n) {
            return "a tile's bounding tree is broken";
        }
    }
    return "";
}

std::uint32_t Log2Ceil(std::uint32_t n) {
    std::uint32_t bits = 0;
    while ((1ull << bits) < n) ++bits;
    return bits;
}

}  // namespace

struct NavMesh::Detour {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
    int polygons = 0;
    int searchNodes = 0;
    float bmin[3] = {0, 0, 0};
    float bmax[3] = {0, 0, 0};
    // Search buffers, sized once: a corridor never holds a polygon twice.
    std::vector<dtPolyRef> corridor;
    std::vector<dtPolyRef> found;
    std::vector<float> straight;
    float climb = 0.0f;
    float floorOffset = 0.0f;

    Detour() = default;
    Detour(const Detour&) = delete;
    Detour& operator=(const Detour&) = delete;
    ~Detour() {
        if (query) dtFreeNavMeshQuery(query);
        if (mesh) dtFreeNavMesh(mesh);
    }

    // The polygon nearest to `point` among those overlapping the box around it, and the
    // nearest point on it. Scored as Detour scores it: a polygon right under (or over) the point
    // counts as touching while within climb height, so a point just above a step snaps to the
    // step it stands on. The box is cut to the mesh bounds before Detour sees it, because Detour
    // visits every tile cell a box covers: a huge box, or a huge coordinate, must not reach it.
    bool Nearest(Vector3 point, Vector3 halfExtents, dtPolyRef* ref, float* nearest) {
        const float p[3] = {point.x, point.y, point.z};
        const float ext[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
        float center[3];
        float half[3];
        for (int a = 0; a < 3; ++a) {
            const float lo = std::max(p[a] - ext[a], bmin[a]);
            const float hi = std::min(p[a] + ext[a], bmax[a]);
            if (!(lo <= hi)) return false;
            center[a] = (lo + hi) / 2.0f;
            half[a] = (hi - lo) / 2.0f;
        }
        int count = 0;
        if (dtStatusFailed(query->queryPolygons(center, half, &filter, found.data(), &count,
                                                static_cast<int>(found.size())))) {
            return false;
        }
        float best = std::numeric_limits<float>::infinity();
        *ref = 0;
        for (int i = 0; i < count; ++i) {
            float closest[3];
            bool over = false;
            if (dtStatusFailed(query->closestPointOnPoly(found[static_cast<std::size_t>(i)], p,
                                                         closest, &over))) {
                continue;
            }
            if (!std::isfinite(closest[0]) || !std::isfinite(closest[1]) ||
                !std::isfinite(closest[2])) {
                continue;
            }
            const float dx = closest[0] - p[0];
            const float dy = closest[1] - p[1];
            const float dz = closest[2] - p[2];
            float score = dx * dx + dy * dy + dz * dz;
            if (over) {
                const float above = std::fabs(dy) - climb;
                score = above > 0.0f ? above * above : 0.0f;
            }
            if (score < best) {
                best = score;
                *ref = found[static_cast<std::size_t>(i)];
                std::copy(closest, closest + 3, nearest);
            }
        }
        return *ref != 0;
    }

    // The polygon nearest to a target wherever it is, in growing boxes. Once a box holds a
    // polygon at distance d, one more search with a box of half-size d settles it: nothing
    // outside that box can be nearer.
    bool NearestAnywhere(Vector3 point, dtPolyRef* ref, float* nearest) {
        const float p[3] = {point.x, point.y, point.z};
        float size = 0.0f;  // half-size of the box around the point that holds the whole mesh
        for (int a = 0; a < 3; ++a) {
            size = std::max({size, std::fabs(p[a] - bmin[a]), std::fabs(p[a] - bmax[a])});
        }
        for (float h = 4.0f;; h = std::min(h * 4.0f, size)) {
            if (Nearest(point, {h, h, h}, ref, nearest)) {
                const float d = Vector3::Distance(point, {nearest[0], nearest[1], nearest[2]});
                return d <= h || Nearest(point, {d, d, d}, ref, nearest);
            }
            if (h >= size) return false;
        }
    }

    Vector3 ToFloor(const float* p) const { return {p[0], p[1] - floorOffset, p[2]}; }
};

NavMesh::NavMesh() = default;
NavMesh::NavMesh(NavMesh&& other) noexcept = default;
NavMesh& NavMesh::operator=(NavMesh&& other) noexcept = default;
NavMesh::~NavMesh() = default;

NavMeshResult NavMesh::Bake(const NavGeometry& geometry, const NavMeshSettings& settings,
                            int threads) {
    NavMeshBuilder builder(geometry, settings);
    if (!builder.Build(threads)) return {std::nullopt, builder.Error()};
    return Assemble(settings, geometry.Hash(settings), builder.Origin(), builder.Tiles());
}

NavMeshResult NavMesh::FromBytes(std::span<const std::uint8_t> bytes, std::uint64_t expectedHash) {
    auto fail = [](std::string why) {
        return NavMeshResult{std::nullopt, "navigation mesh cache rejected: " + why};
    };
    if (bytes.size() < sizeof kMagic + 4 + kChecksumSize ||
        std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
        return fail("not a navigation mesh");
    }
    Reader reader(bytes.first(bytes.size() - kChecksumSize));
    reader.Bytes(sizeof kMagic);
    if (reader.U32() != kFileVersion) return fail("written in another format version");
    Reader checksum(bytes.last(kChecksumSize));
    if (checksum.U64() != Checksum(bytes.first(bytes.size() - kChecksumSize))) {
        return fail("damaged (checksum mismatch)");
    }
    if (reader.U64() != expectedHash) return fail("baked for other geometry or settings");

    NavMeshSettings settings;
    settings.agentRadius = reader.F32();
    settings.agentHeight = reader.F32();
    settings.maxClimb = reader.F32();
    settings.maxSlope = reader.F32();
    settings.cellSize = reader.F32();
    settings.cellHeight = reader.F32();
    settings.tileSize = reader.F32();
    Vector3 origin;
    origin.x = reader.F32();
    origin.y = reader.F32();
    origin.z = reader.F32();
    const std::uint32_t tileCount = reader.U32();
    if (!reader.ok()) return fail("truncated");
    if (!NavMeshBuilder::CheckSettings(settings).empty() || !Within(origin.x) ||
        !Within(origin.y) || !Within(origin.z) || tileCount == 0 || tileCount > kMaxTiles) {
        return fail("damaged (bad settings or tile grid)");
    }
    std::vector<std::vector<std::uint8_t>> tiles;
    tiles.reserve(std::min<std::size_t>(tileCount, reader.Remaining() / 4));
    for (std::uint32_t i = 0; i < tileCount; ++i) {
        const std::uint32_t size = reader.U32();
        const auto data = reader.Bytes(size);
        if (!reader.ok()) return fail("truncated");
        tiles.emplace_back(data.begin(), data.end());
    }
    if (reader.Remaining() != 0) return fail("damaged (bytes after the last tile)");
    NavMeshResult result = Assemble(settings, expectedHash, origin, tiles);
    if (!result) return fail(result.error);
    return result;
}

NavMeshResult NavMesh::Assemble(const NavMeshSettings& settings, std::uint64_t hash, Vector3 origin,
                                const std::vector<std::vector<std::uint8_t>>& tiles) {
    auto fail = [](std::string why) { return NavMeshResult{std::nullopt, std::move(why)}; };
    if (tiles.empty() || tiles.size() > kMaxTiles) return fail("no navigation tiles");
    const float tileWidth = NavMeshBuilder::TileWidthFor(settings);
    int maxPolys = 0;
    std::int64_t totalPolys = 0;
    for (const auto& tile : tiles) {
        const std::string problem = CheckTile(tile);
        if (!problem.empty()) return fail(problem);
        // Each tile must lie where the grid puts it: Detour finds tiles for a query box from
        // the grid, and queries are kept to the tiles' bounds.
        const auto header = ReadAt<dtMeshHeader>(tile, 0, 0);
        const float slack = settings.cellSize / 2.0f;
        const float x0 = origin.x + static_cast<float>(header.x) * tileWidth;
        const float z0 = origin.z + static_cast<float>(header.y) * tileWidth;
        if (std::fabs(header.bmin[0] - x0) > slack || std::fabs(header.bmin[2] - z0) > slack ||
            std::fabs(header.bmax[0] - (x0 + tileWidth)) > slack ||
            std::fabs(header.bmax[2] - (z0 + tileWidth)) > slack) {
            return fail("a tile lies outside its place in the grid");
        }
        maxPolys = std::max(maxPolys, header.polyCount);
        totalPolys += header.polyCount;
    }
    if (Log2Ceil(static_cast<std::uint32_t>(tiles.size())) +
            Log2Ceil(static_cast<std::uint32_t>(maxPolys)) >
        kRefBitsForTilesAndPolys) {
        return fail("the navigation mesh has too many tiles and polygons for Detour's refs");
    }

    NavMesh navMesh;
    navMesh.settings_ = settings;
    navMesh.hash_ = hash;
    navMesh.origin_ = origin;
    navMesh.detour_ = std::make_unique<Detour>();
    Detour& d = *navMesh.detour_;
    d.mesh = dtAllocNavMesh();
    if (!d.mesh) return fail("out of memory for the navigation mesh");
    dtNavMeshParams params{};
    params.orig[0] = origin.x;
    params.orig[1] = origin.y;
    params.orig[2] = origin.z;
    params.tileWidth = tileWidth;
    params.tileHeight = tileWidth;
    params.maxTiles = static_cast<int>(tiles.size());
    params.maxPolys = maxPolys;
    if (dtStatusFailed(d.mesh->init(&params))) return fail("Detour refused the tile grid");

    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const auto& tile = tiles[i];
        const auto header = ReadAt<dtMeshHeader>(tile, 0, 0);
        for (int a = 0; a < 3; ++a) {
            d.bmin[a] = i == 0 ? header.bmin[a] : std::min(d.bmin[a], header.bmin[a]);
            d.bmax[a] = i == 0 ? header.bmax[a] : std::max(d.bmax[a], header.bmax[a]);
        }
        auto* data = static_cast<unsigned char*>(dtAlloc(tile.size(), DT_ALLOC_PERM));
        if (!data) return fail("out of memory for a navigation tile");
        std::memcpy(data, tile.data(), tile.size());
        if (dtStatusFailed(d.mesh->addTile(data, static_cast<int>(tile.size()), DT_TILE_FREE_DATA,
                                           0, nullptr))) {
            dtFree(data);
            return fail("Detour refused a tile (two tiles in one place?)");
        }
    }

    for (int a = 0; a < 3; ++a) {
        d.bmin[a] -= settings.cellSize;
        d.bmax[a] += settings.cellSize;
    }
    d.polygons = static_cast<int>(totalPolys);  // at most 2^22, by the check above
    // One search node per polygon is enough for any path; Detour caps the pool at 65535.
    const int nodes = static_cast<int>(std::clamp<std::int64_t>(totalPolys + 16, 256, 65535));
    if (!navMesh.SetSearchNodeLimit(nodes)) return fail("out of memory for navigation queries");
    d.corridor.resize(static_cast<std::size_t>(totalPolys));
    d.found.resize(static_cast<std::size_t>(totalPolys));
    d.climb = settings.maxClimb;
    d.straight.resize((static_cast<std::size_t>(totalPolys) + 2) * 3);
    // Recast lifts the floor it reports by one cell height; paths and samples give the floor.
    d.floorOffset = settings.cellHeight;
    return {std::move(navMesh), ""};
}

NavPath NavMesh::FindPath(Vector3 start, Vector3 end) {
    NavPath path;
    if (!detour_ || !Finite(start) || !Finite(end)) return path;
    Detour& d = *detour_;
    const Vector3 reach{kReachDistance, settings_.agentHeight, kReachDistance};
    dtPolyRef startRef = 0;
    float startPoint[3];
    if (!d.Nearest(start, reach, &startRef, startPoint)) return path;
    dtPolyRef endRef = 0;
    float endPoint[3];
    const bool endOnFloor = d.Nearest(end, reach, &endRef, endPoint);
    if (!endOnFloor && !d.NearestAnywhere(end, &endRef, endPoint)) return path;

    int count = 0;
    const dtStatus found =
        d.query->findPath(startRef, endRef, startPoint, endPoint, &d.filter, d.corridor.data(),
                          &count, static_cast<int>(d.corridor.size()));
    if (dtStatusFailed(found) || count <= 0) return path;
    const bool outOfNodes = dtStatusDetail(found, DT_OUT_OF_NODES);
    const bool reached = d.corridor[static_cast<std::size_t>(count) - 1] == endRef;
    if (!reached) {
        // Stop at the point of the last reachable polygon nearest to the target.
        float closest[3];
        if (dtStatusFailed(d.query->closestPointOnPoly(
                d.corridor[static_cast<std::size_t>(count) - 1], endPoint, closest, nullptr))) {
            return path;
        }
        std::copy(closest, closest + 3, endPoint);
    }

    int corners = 0;
    const int maxCorners = static_cast<int>(d.straight.size() / 3);
    if (dtStatusFailed(d.query->findStraightPath(startPoint, endPoint, d.corridor.data(), count,
                                                 d.straight.data(), nullptr, nullptr, &corners,
                                                 maxCorners, 0)) ||
        corners <= 0) {
        return path;
    }
    path.corners.reserve(static_cast<std::size_t>(corners));
    for (int i = 0; i < corners; ++i) {
        path.corners.push_back(d.ToFloor(&d.straight[static_cast<std::size_t>(i) * 3]));
    }
    path.status = reached && endOnFloor ? NavPathStatus::Complete : NavPathStatus::Partial;
    path.outOfNodes = outOfNodes;
    return path;
}

bool NavMesh::SetSearchNodeLimit(int nodes) {
    if (!detour_) return false;
    Detour& d = *detour_;
    // Detour hashes the pool by a quarter of its size, which must not round down to none.
    nodes = std::clamp(nodes, 4, 65535);
    // Detour keeps a larger node pool when asked for a smaller one, so a new limit takes a
    // new query object.
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    if (!query || dtStatusFailed(query->init(d.mesh, nodes))) {
        if (query) dtFreeNavMeshQuery(query);
        return false;
    }
    if (d.query) dtFreeNavMeshQuery(d.query);
    d.query = query;
    d.searchNodes = nodes;
    return true;
}

int NavMesh::SearchNodeLimit() const { return detour_ ? detour_->searchNodes : 0; }

std::optional<Vector3> NavMesh::SamplePosition(Vector3 point, float maxDistance) {
    if (!detour_ || !Finite(point) || !(maxDistance >= 0.0f)) return std::nullopt;
    Detour& d = *detour_;
    dtPolyRef ref = 0;
    float nearest[3];
    if (!d.Nearest(point, {maxDistance, maxDistance, maxDistance}, &ref, nearest)) {
        return std::nullopt;
    }
    const Vector3 floor = d.ToFloor(nearest);
    if (Vector3::Distance(point, floor) > maxDistance) return std::nullopt;
    return floor;
}

float NavMesh::PathLength(std::span<const Vector3> corners) {
    float length = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        length += Vector3::Distance(corners[i - 1], corners[i]);
    }
    return length;
}

std::vector<std::uint8_t> NavMesh::ToBytes() const {
    Writer w;
    w.Bytes(kMagic, sizeof kMagic);
    w.U32(kFileVersion);
    w.U64(hash_);
    for (float f : {settings_.agentRadius, settings_.agentHeight, settings_.maxClimb,
                    settings_.maxSlope, settings_.cellSize, settings_.cellHeight,
                    settings_.tileSize, origin_.x, origin_.y, origin_.z}) {
        w.F32(f);
    }
    const dtNavMesh* mesh = detour_ ? detour_->mesh : nullptr;
    w.U32(static_cast<std::uint32_t>(TileCount()));
    for (int i = 0; mesh && i < mesh->getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh->getTile(i);
        if (!tile || !tile->header || tile->dataSize <= 0) continue;
        w.U32(static_cast<std::uint32_t>(tile->dataSize));
        w.Bytes(tile->data, static_cast<std::size_t>(tile->dataSize));
    }
    w.U64(Checksum(w.bytes));
    return std::move(w.bytes);
}

int NavMesh::TileCount() const {
    if (!detour_) return 0;
    const dtNavMesh* mesh = detour_->mesh;
    int count = 0;
    for (int i = 0; i < mesh->getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh->getTile(i);
        if (tile && tile->header && tile->dataSize > 0) ++count;
    }
    return count;
}

int NavMesh::PolygonCount() const {
    return detour_ ? detour_->polygons : 0;
}

}  // namespace engine
