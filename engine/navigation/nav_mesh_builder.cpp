/*
 * Turns a triangle soup into Detour tile data, one byte block for each grid tile that has floor.
 * Build runs the steps in a fixed order: it checks the settings, flattens the vertices, marks the
 * walkable triangles, lays out the grid and then bakes the tiles on several threads. The steps
 * before the threads start fill member arrays that BuildTile only reads, so the workers share them
 * without a lock. Failures travel as text: an empty error string means success, and Build keeps
 * one message in error_.
 */
#include "engine/navigation/nav_mesh_builder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "engine/files/whole_number.h"
#include <thread>

namespace engine {

namespace {

// Tuning of the polygon cut, fixed for every bake (a change here raises kBakeVersion).
constexpr float kMaxEdgeLength = 12.0f;          // metres; long walls get extra vertices
constexpr float kMaxSimplificationError = 1.3f;  // cells the outline may stray from the voxels
// BuildTile turns this area and the next into cell counts by dividing by the squared cell size:
// with 0.25 m cells they become 10 and 64 cells.
constexpr float kMinIslandArea = 0.64f;          // m²; smaller separate patches are dropped
constexpr float kMergeRegionArea = 4.0f;         // m²; smaller regions join a neighbour
constexpr int kVertsPerPolygon = 6;
constexpr float kDetailSampleCells = 6.0f;    // height samples every 6 cells on slopes
constexpr float kDetailMaxErrorCells = 1.0f;  // and kept within one cell height
// Recast's span heights are 13-bit cell counts.
constexpr int kMaxHeightCells = RC_SPAN_MAX_HEIGHT - 1;
// The tile grid is bounded so that a stray vertex far away reports an error instead of
// baking millions of empty tiles.
constexpr long kMaxTileGrid = 1 << 16;
// Every polygon gets this flag: the default Detour filter skips polygons without flags.
constexpr unsigned short kWalkFlag = 0x01;

// Collects Recast's error lines so a failed bake can say why.
class RecastLog : public rcContext {
public:
    // The true switches logging on, without which doLog would not be called; the timers are not
    // used here.
    RecastLog() : rcContext(true) { enableTimer(false); }
    std::string errors;

protected:
    // Warnings and progress lines are dropped; several errors are joined with "; ". A negative
    // length counts as an empty message instead of wrapping to a huge size.
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category != RC_LOG_ERROR) return;
        if (!errors.empty()) errors += "; ";
        errors.append(msg, static_cast<std::size_t>(std::max(len, 0)));
    }
};

// These deleters let unique_ptr release Recast's objects through Recast's own free functions, so
// each early return in BuildTile cleans up what was allocated before it.
struct HeightfieldFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactHeightfieldFree {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourSetFree {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshFree {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct PolyMeshDetailFree {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
// Tile data from dtCreateNavMeshData comes from Detour's allocator and has to go back to it, not
// to delete.
struct DetourFree {
    void operator()(unsigned char* p) const { dtFree(p); }
};

bool Finite(float f) {
    return std::isfinite(f);
}

// Metres to whole cells. The small allowance keeps 0.35 / 0.05 at 7 cells, not 6, and 0.3 /
// 0.1 at 3, not 4: the settings are meant as exact multiples.
// Saturating, so that an absurd agent from a cache file counts as "too large" instead of
// wrapping round to a small number.
int CellsDown(float metres, float cell) {
    // 0.35 / 0.05 may come out as 6.9999; adding 0.001 before the floor gives 7, while a true 6.9
    // still gives 6.
    return SaturateToWhole<int>(std::floor(metres / cell + 1e-3f));
}
// 0.32 / 0.1 is 3.2 and gives 4 cells, so a size is rounded against the agent unless it is within
// a thousandth of a whole cell.
int CellsUp(float metres, float cell) {
    return SaturateToWhole<int>(std::ceil(metres / cell - 1e-3f));
}

}  // namespace

// Returns the reason the settings cannot be used, or an empty string. The order matters: the later
// tests assume finite values and cell sizes above zero.
std::string NavMeshBuilder::CheckSettings(const NavMeshSettings& s) {
    // This has to come first, because comparisons with NaN are false and a NaN would slip through
    // the range tests below.
    for (float f : {s.agentRadius, s.agentHeight, s.maxClimb, s.maxSlope, s.cellSize, s.cellHeight,
                    s.tileSize}) {
        if (!Finite(f)) return "navigation settings hold a value that is not a number";
    }
    if (s.cellSize < 0.01f || s.cellHeight < 0.01f) {
        return "navigation cell size and cell height must be at least 0.01 m";
    }
    if (s.agentRadius < 0.0f || s.maxClimb < 0.0f) {
        return "navigation agent radius and climb must not be negative";
    }
    // Recast needs a walkable height of at least three cells.
    if (s.agentHeight < s.cellHeight * 3.0f) {
        return "navigation agent height must be at least three cell heights";
    }
    if (s.maxSlope < 0.0f || s.maxSlope >= 90.0f) {
        return "navigation slope limit must be from 0 up to 90 degrees";
    }
    if (CellsUp(s.agentRadius, s.cellSize) > 200 || CellsDown(s.maxClimb, s.cellHeight) > 200 ||
        CellsUp(s.agentHeight, s.cellHeight) > 1000) {
        return "navigation agent is too large for the cell size";
    }
    // The limit applies to the rounded cell count: 32 m at 0.3 m cells is 106.67, which counts as
    // 107.
    const int tileCells = static_cast<int>(std::lround(s.tileSize / s.cellSize));
    if (tileCells < 16 || tileCells > 2048) {
        return "navigation tile size must be from 16 to 2048 cells";
    }
    return "";
}

// The width tiles really get, a whole number of cells: 10 m at 0.3 m cells rounds to 33 cells, so
// tiles are 9.9 m wide. Neighbouring tiles then sample the same cell grid and their edges meet.
float NavMeshBuilder::TileWidthFor(const NavMeshSettings& settings) {
    return static_cast<float>(std::lround(settings.tileSize / settings.cellSize)) *
           settings.cellSize;
}

NavMeshBuilder::NavMeshBuilder(const NavGeometry& geometry, const NavMeshSettings& settings)
    : geometry_(geometry), settings_(settings) {}

// Starts afresh on each call. True means the finished tiles are in tiles_ in grid order; false
// means error_ holds the reason. CheckGeometry must precede MarkAreas and LayOutTiles, which read
// the vertices_ it fills and index them unchecked.
bool NavMeshBuilder::Build(int threads) {
    tiles_.clear();
    error_ = CheckSettings(settings_);
    if (!error_.empty()) return false;
    if (!CheckGeometry()) return false;
    MarkAreas();
    LayOutTiles();
    if (!error_.empty()) return false;

    // Each tile has its own result and error slot, so workers never write to the same element, and
    // the output order does not depend on which thread finishes first.
    const int count = tilesX_ * tilesZ_;
    std::vector<std::vector<std::uint8_t>> results(static_cast<std::size_t>(count));
    std::vector<std::string> errors(static_cast<std::size_t>(count));
    std::atomic<int> next{0};
    auto work = [&] {
        // The atomic counter hands out each index once. With three tiles the threads draw 0, 1 and
        // 2 between them, and whoever draws 3 or more stops.
        for (int i = next++; i < count; i = next++) {
            auto& error = errors[static_cast<std::size_t>(i)];
            // An exception that left a worker thread would end the program, so it becomes this
            // tile's error instead.
            try {
                BuildTile(i, results[static_cast<std::size_t>(i)], error);
            } catch (const std::exception& e) {
                error = std::string("navigation bake failed: ") + e.what();
            }
        }
    };
    // hardware_concurrency may return 0 when the count is unknown; the clamp makes that 1. More
    // threads than tiles would find nothing to do.
    if (threads <= 0) threads = static_cast<int>(std::thread::hardware_concurrency());
    threads = std::clamp(threads, 1, count);
    {
        // The vector's destructor joins the workers at the end of this block, so results and
        // errors are complete before they are read below. That holds too when starting a thread
        // throws.
        std::vector<std::jthread> workers;
        try {
            // Counts from 1 because the calling thread does its own share through work() below.
            for (int t = 1; t < threads; ++t) workers.emplace_back(work);
        } catch (const std::system_error&) {
            // Fewer helpers than asked for: the ones running, and this thread, do all tiles.
        }
        work();
    }
    tileTriangles_.clear();
    // Every tile ran, so the error reported is that of the first failing tile in tile order.
    for (const std::string& error : errors) {
        if (!error.empty()) {
            error_ = error;
            return false;
        }
    }
    // An empty block is a tile without floor, not a failure, and is left out.
    for (auto& tile : results) {
        if (!tile.empty()) tiles_.push_back(std::move(tile));
    }
    if (tiles_.empty()) {
        error_ = "the navigation geometry has no floor an agent can stand on";
        return false;
    }
    return true;
}

// Validates the input and flattens the vertices into x, y, z triples in vertices_, the layout
// Recast takes. Vertex i then starts at element i * 3.
bool NavMeshBuilder::CheckGeometry() {
    const auto& vertices = geometry_.Vertices();
    const auto& indices = geometry_.Indices();
    if (geometry_.Empty()) {
        error_ = "the navigation geometry is empty";
        return false;
    }
    if (indices.size() != geometry_.Areas().size() * 3) {
        error_ = "the navigation geometry has a broken triangle list";
        return false;
    }
    // Later steps use the indices to address vertices_ directly, so one bad index would read
    // outside the array.
    for (int index : indices) {
        if (index < 0 || index >= static_cast<int>(vertices.size())) {
            error_ = "the navigation geometry has an index outside its vertices";
            return false;
        }
    }
    vertices_.clear();
    vertices_.reserve(vertices.size() * 3);
    for (const Vector3& v : vertices) {
        if (!Finite(v.x) || !Finite(v.y) || !Finite(v.z)) {
            error_ = "the navigation geometry has a vertex that is not a number";
            return false;
        }
        if (std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}) > kMaxCoordinate) {
            error_ = "the navigation geometry reaches too far from the origin";
            return false;
        }
        vertices_.insert(vertices_.end(), {v.x, v.y, v.z});
    }
    return true;
}

// Fills triangleAreas_ with one entry per triangle: the walkable area for floor that is flat
// enough, the null area for everything else. Null triangles are still rasterised, so they act as
// obstacles.
void NavMeshBuilder::MarkAreas() {
    // Our own pass instead of rcMarkWalkableTriangles, so Blocking faces stay out of the floor
    // whatever their slope. Same test as Recast: the up component of the unit normal.
    const float minUp = std::cos(settings_.maxSlope * 3.14159265358979f / 180.0f);
    const auto& indices = geometry_.Indices();
    const auto& areas = geometry_.Areas();
    triangleAreas_.assign(areas.size(), RC_NULL_AREA);
    for (std::size_t t = 0; t < areas.size(); ++t) {
        if (areas[t] != NavArea::Walkable) continue;
        const float* a = &vertices_[static_cast<std::size_t>(indices[t * 3]) * 3];
        const float* b = &vertices_[static_cast<std::size_t>(indices[t * 3 + 1]) * 3];
        const float* c = &vertices_[static_cast<std::size_t>(indices[t * 3 + 2]) * 3];
        // The cross product points up for one winding only. With a = (0,0,0), b = (0,0,1), c =
        // (1,0,0) it is (0,1,0), which is floor; swapping b and c gives (0,-1,0), a ceiling, which
        // fails the test.
        const float e0[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        const float e1[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        const float n[3] = {e0[1] * e1[2] - e0[2] * e1[1], e0[2] * e1[0] - e0[0] * e1[2],
                            e0[0] * e1[1] - e0[1] * e1[0]};
        const float length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        // A triangle without area has a zero normal; the length test comes first so that it is
        // skipped without dividing by zero. At a 45 degree limit the up component must exceed
        // about 0.707.
        if (length > 0.0f && n[1] / length > minUp) triangleAreas_[t] = RC_WALKABLE_AREA;
    }
}

// Fixes the grid (origin, tile width, tile counts, top height) and lists the triangles for each
// tile. Problems are reported through error_, which Build tests straight after the call.
void NavMeshBuilder::LayOutTiles() {
    float bmin[3];
    float bmax[3];
    rcCalcBounds(vertices_.data(), static_cast<int>(vertices_.size() / 3), bmin, bmax);
    const float cs = settings_.cellSize;
    const float ch = settings_.cellHeight;
    // Starting the heightfield on a whole cell height keeps floors at round heights on cell
    // boundaries, so they are not rounded up by one cell in some tiles and not in others.
    bmin[1] = std::floor(bmin[1] / ch) * ch;
    if ((bmax[1] - bmin[1]) / ch > static_cast<float>(kMaxHeightCells)) {
        error_ = "the navigation geometry is too tall for the cell height";
        return;
    }
    tileWidth_ = TileWidthFor(settings_);
    origin_ = {bmin[0], bmin[1], bmin[2]};
    maxY_ = bmax[1];
    // A level 25 m wide with 10 m tiles needs ceil(2.5) = 3 columns; the last one reaches past the
    // geometry.
    const double spanX = std::ceil((static_cast<double>(bmax[0]) - bmin[0]) / tileWidth_);
    const double spanZ = std::ceil((static_cast<double>(bmax[2]) - bmin[2]) / tileWidth_);
    if (spanX * spanZ > static_cast<double>(kMaxTileGrid)) {
        error_ = "the navigation geometry is too large: it would need more than 65536 tiles";
        return;
    }
    // A level with no extent along an axis gives 0 here and still needs one row or column.
    tilesX_ = std::max(1, static_cast<int>(spanX));
    tilesZ_ = std::max(1, static_cast<int>(spanZ));

    // Each triangle goes to every tile whose bordered bounds it touches: a tile sees the walls
    // just outside it, so its edge is pushed back from them like the rest of the floor.
    const float border = static_cast<float>(CellsUp(settings_.agentRadius, cs) + 3) * cs;
    const auto& indices = geometry_.Indices();
    // Tiles are stored row by row as z * tilesX_ + x; BuildTile splits its index the same way.
    tileTriangles_.assign(static_cast<std::size_t>(tilesX_) * tilesZ_, {});
    const int triangles = geometry_.TriangleCount();
    for (int t = 0; t < triangles; ++t) {
        // Element 0 is x and element 1 is z; height plays no part in choosing tiles.
        float tmin[2] = {vertices_[static_cast<std::size_t>(indices[t * 3]) * 3],
                         vertices_[static_cast<std::size_t>(indices[t * 3]) * 3 + 2]};
        float tmax[2] = {tmin[0], tmin[1]};
        for (int k = 0; k < 3; ++k) {
            const float* v = &vertices_[static_cast<std::size_t>(indices[t * 3 + k]) * 3];
            tmin[0] = std::min(tmin[0], v[0]);
            tmax[0] = std::max(tmax[0], v[0]);
            tmin[1] = std::min(tmin[1], v[2]);
            tmax[1] = std::max(tmax[1], v[2]);
        }
        // With 10 m tiles and a 1 m border, a triangle from 10.5 to 12 m past the origin reaches
        // from 9.5 to 13, so it goes to tiles 0 and 1. The clamp catches borders that stick out
        // past the grid.
        auto tileOf = [&](float p, float o, int count) {
            return std::clamp(static_cast<int>(std::floor((p - o) / tileWidth_)), 0, count - 1);
        };
        const int x0 = tileOf(tmin[0] - border, origin_.x, tilesX_);
        const int x1 = tileOf(tmax[0] + border, origin_.x, tilesX_);
        const int z0 = tileOf(tmin[1] - border, origin_.z, tilesZ_);
        const int z1 = tileOf(tmax[1] + border, origin_.z, tilesZ_);
        for (int z = z0; z <= z1; ++z) {
            for (int x = x0; x <= x1; ++x) {
                tileTriangles_[static_cast<std::size_t>(z) * tilesX_ + x].push_back(t);
            }
        }
    }
}

// Bakes one tile through the whole Recast pipeline. It runs on several threads at once, so it
// changes nothing but its own data and error. A tile without floor returns true and leaves data
// empty.
bool NavMeshBuilder::BuildTile(int index, std::vector<std::uint8_t>& data,
                               std::string& error) const {
    const auto& triangles = tileTriangles_[static_cast<std::size_t>(index)];
    if (triangles.empty()) return true;
    // With four columns, index 6 is tile x 2, z 1.
    const int tx = index % tilesX_;
    const int tz = index / tilesX_;

    const float cs = settings_.cellSize;
    const float ch = settings_.cellHeight;
    rcConfig cfg{};
    cfg.cs = cs;
    cfg.ch = ch;
    cfg.walkableSlopeAngle = settings_.maxSlope;
    // Height and radius round up and the climb rounds down, so the voxel agent is not given room
    // or steps the real one lacks.
    cfg.walkableHeight = CellsUp(settings_.agentHeight, ch);
    cfg.walkableClimb = CellsDown(settings_.maxClimb, ch);
    cfg.walkableRadius = CellsUp(settings_.agentRadius, cs);
    cfg.maxEdgeLen = static_cast<int>(kMaxEdgeLength / cs);
    cfg.maxSimplificationError = kMaxSimplificationError;
    cfg.minRegionArea = static_cast<int>(kMinIslandArea / (cs * cs));
    cfg.mergeRegionArea = static_cast<int>(kMergeRegionArea / (cs * cs));
    cfg.maxVertsPerPoly = kVertsPerPolygon;
    // Rounded rather than truncated, since the division can land just below the whole number that
    // TileWidthFor started from.
    cfg.tileSize = static_cast<int>(std::lround(tileWidth_ / cs));
    // Must match the border LayOutTiles used to hand out triangles; a wider one here would cover
    // ground whose triangles this tile was not given.
    cfg.borderSize = cfg.walkableRadius + 3;
    // The border lies on both sides: 64 tile cells and a radius of 2 cells give a border of 5 and
    // a field of 74 cells.
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;
    cfg.detailSampleDist = kDetailSampleCells * cs;
    cfg.detailSampleMaxError = kDetailMaxErrorCells * ch;
    const float pad = static_cast<float>(cfg.borderSize) * cs;
    cfg.bmin[0] = origin_.x + static_cast<float>(tx) * tileWidth_ - pad;
    // All tiles share one base height, so the same floor falls on the same height cell on both
    // sides of a seam.
    cfg.bmin[1] = origin_.y;
    cfg.bmin[2] = origin_.z + static_cast<float>(tz) * tileWidth_ - pad;
    cfg.bmax[0] = origin_.x + static_cast<float>(tx + 1) * tileWidth_ + pad;
    cfg.bmax[1] = maxY_;
    cfg.bmax[2] = origin_.z + static_cast<float>(tz + 1) * tileWidth_ + pad;

    // One log per tile keeps threads from mixing their messages.
    RecastLog log;
    auto fail = [&](const char* step) {
        error = "navigation bake failed at " + std::string(step) + " in tile " +
                std::to_string(tx) + "," + std::to_string(tz);
        if (!log.errors.empty()) error += ": " + log.errors;
        return false;
    };

    std::vector<int> tris;
    std::vector<unsigned char> areas;
    tris.reserve(triangles.size() * 3);
    areas.reserve(triangles.size());
    const auto& indices = geometry_.Indices();
    for (int t : triangles) {
        // The indices still refer to the whole vertex array, which is passed to Recast uncopied;
        // areas stays parallel to the triangles.
        tris.insert(tris.end(), {indices[t * 3], indices[t * 3 + 1], indices[t * 3 + 2]});
        areas.push_back(triangleAreas_[static_cast<std::size_t>(t)]);
    }

    std::unique_ptr<rcHeightfield, HeightfieldFree> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&log, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                                       cfg.cs, cfg.ch)) {
        return fail("heightfield");
    }
    if (!rcRasterizeTriangles(&log, vertices_.data(), static_cast<int>(vertices_.size() / 3),
                              tris.data(), areas.data(), static_cast<int>(areas.size()), *solid,
                              cfg.walkableClimb)) {
        return fail("rasterising");
    }
    // Steps up to the climb height stay walkable; ledges the agent would step off, and floor
    // without head room, do not.
    rcFilterLowHangingWalkableObstacles(&log, cfg.walkableClimb, *solid);
    // Has to follow the low obstacle filter, which could otherwise make spans walkable again that
    // this one ruled out.
    rcFilterLedgeSpans(&log, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&log, cfg.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactHeightfieldFree> compact(
        rcAllocCompactHeightfield());
    if (!compact ||
        !rcBuildCompactHeightfield(&log, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact)) {
        return fail("compacting");
    }
    // Large and no longer needed; freeing it early lowers the peak memory while many tiles bake at
    // once.
    solid.reset();
    // Shrinks the floor by the agent's radius, so the finished mesh shows where the agent's centre
    // may go. It must come before the regions, which are cut from the floor that is left.
    if (!rcErodeWalkableArea(&log, cfg.walkableRadius, *compact)) return fail("eroding");
    // rcBuildRegions grows its regions from this field and cannot run without it.
    if (!rcBuildDistanceField(&log, *compact)) return fail("distance field");
    // Border cells are set apart here and get no polygons, so the tile's mesh ends at its own
    // square.
    if (!rcBuildRegions(&log, *compact, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) {
        return fail("regions");
    }

    std::unique_ptr<rcContourSet, ContourSetFree> contours(rcAllocContourSet());
    if (!contours ||
        !rcBuildContours(&log, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) {
        return fail("contours");
    }
    if (contours->nconts == 0) return true;  // nothing walkable here

    std::unique_ptr<rcPolyMesh, PolyMeshFree> polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&log, *contours, cfg.maxVertsPerPoly, *polys)) {
        return fail("polygons");
    }
    std::unique_ptr<rcPolyMeshDetail, PolyMeshDetailFree> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&log, *polys, *compact, cfg.detailSampleDist,
                                          cfg.detailSampleMaxError, *detail)) {
        return fail("height detail");
    }
    // The height detail was the last step to sample the compact field, so it can go only now.
    compact.reset();
    contours.reset();
    if (polys->npolys == 0) return true;
    // Detour keeps vertex indices in 16 bits and reserves 0xffff as the empty mark.
    if (polys->nverts >= 0xffff) return fail("polygons (too many vertices in one tile)");
    // Area 0 for every polygon gives them all the same travel cost in a query.
    for (int i = 0; i < polys->npolys; ++i) {
        polys->areas[i] = 0;
        polys->flags[i] = kWalkFlag;
    }

    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour lays its tile grid on the ground plane, so our z index is its tile y.
    params.tileX = tx;
    params.tileY = tz;
    params.tileLayer = 0;
    // These bounds come from the polygon mesh, from which Recast has already taken the border off;
    // cfg's bounds are still padded.
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    // Detour takes the agent's sizes in metres, unlike the cell counts in cfg.
    params.walkableHeight = settings_.agentHeight;
    params.walkableRadius = settings_.agentRadius;
    params.walkableClimb = settings_.maxClimb;
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    // The tree speeds up finding the polygons near a point.
    params.buildBvTree = true;
    unsigned char* raw = nullptr;
    int size = 0;
    // params only points into polys and detail, so both must live until this call has packed them
    // into one block.
    if (!dtCreateNavMeshData(&params, &raw, &size)) return fail("tile data");
    // Owned before the copy, so the block is freed even if assign throws for lack of memory.
    std::unique_ptr<unsigned char, DetourFree> owned(raw);
    data.assign(owned.get(), owned.get() + size);
    return true;
}

}  // namespace engine
