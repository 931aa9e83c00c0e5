#include "engine/navigation/nav_mesh.h"

#include <DetourNavMesh.h>
#include <gtest/gtest.h>

#include <cstring>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/navigation/nav_geometry.h"
#include "engine/navigation/nav_mesh_builder.h"

namespace engine {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Every floor in these levels lies on a whole cell height (0.05 m), so heights come back on
// it exactly, save float rounding; Recast's own figures are a cell higher.
constexpr float kHeightTolerance = 0.005f;

// Two rooms of 8 x 8 m side by side, A (x 0..8) and B (x 8.2..16.2), split by a wall with a
// 1.2 m doorway at z 3.4..4.6; north of them, behind a wall without any opening, a hall
// (z 8.2..16.2) nobody can get into. The floor runs under every wall.
NavGeometry TwoRoomsAndSealedHall() {
    NavGeometry g;
    g.AddBox({0, -0.2f, 0}, {16.2f, 0, 16.2f});
    g.AddBox({8, 0, 0}, {8.2f, 3, 3.4f}, NavArea::Blocking);
    g.AddBox({8, 0, 4.6f}, {8.2f, 3, 8}, NavArea::Blocking);
    g.AddBox({8, 2.1f, 3.4f}, {8.2f, 3, 4.6f}, NavArea::Blocking);  // over the doorway
    g.AddBox({0, 0, 8}, {16.2f, 3, 8.2f}, NavArea::Blocking);       // seals the hall
    return g;
}

std::uint64_t Fnv1a(const std::vector<std::uint8_t>& bytes, std::size_t count) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (std::size_t i = 0; i < count; ++i) {
        h ^= bytes[i];
        h *= 0x100000001b3ull;
    }
    return h;
}

// Rewrites the trailing checksum so that a deliberate change gets past it and has to be
// caught by the checks behind it.
void Reseal(std::vector<std::uint8_t>& bytes) {
    const std::uint64_t h = Fnv1a(bytes, bytes.size() - 8);
    for (int i = 0; i < 8; ++i)
        bytes[bytes.size() - 8 + i] = static_cast<std::uint8_t>(h >> (8 * i));
}

// The same level baked as one tile and as many small ones (3.2 m), so that paths also have to
// cross from tile to tile.
class NavMeshTest : public ::testing::TestWithParam<float> {
protected:
    void SetUp() override {
        NavMeshSettings settings;
        settings.tileSize = GetParam();
        auto baked = NavMesh::Bake(TwoRoomsAndSealedHall(), settings);
        ASSERT_TRUE(baked) << baked.error;
        mesh_.emplace(std::move(*baked.mesh));
    }
    NavMesh& mesh() { return *mesh_; }

    std::optional<NavMesh> mesh_;
};

INSTANTIATE_TEST_SUITE_P(NavMeshTiles, NavMeshTest, ::testing::Values(25.6f, 3.2f));

TEST_P(NavMeshTest, SmallTilesMakeManyTiles) {
    if (GetParam() > 20.0f) {
        EXPECT_EQ(mesh().TileCount(), 1);
    } else {
        EXPECT_GT(mesh().TileCount(), 16);
    }
}

TEST_P(NavMeshTest, PathFromRoomToRoomGoesThroughTheDoorway) {
    const Vector3 start{2, 0, 1};
    const Vector3 end{14, 0, 1};
    const NavPath path = mesh().FindPath(start, end);
    ASSERT_EQ(path.status, NavPathStatus::Complete);
    ASSERT_GE(path.corners.size(), 3u) << "a straight line would cross the wall";
    EXPECT_NEAR(Vector3::Distance(path.corners.front(), start), 0.0f, kHeightTolerance);
    EXPECT_NEAR(Vector3::Distance(path.corners.back(), end), 0.0f, kHeightTolerance);
    for (const Vector3& c : path.corners) EXPECT_NEAR(c.y, 0.0f, kHeightTolerance);

    // Where the path crosses the middle of the wall, it is inside the doorway and keeps the
    // agent's radius from the door frame.
    int crossings = 0;
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        const Vector3 a = path.corners[i - 1];
        const Vector3 b = path.corners[i];
        if ((a.x - 8.1f) * (b.x - 8.1f) > 0.0f) continue;
        const float t = a.x == b.x ? 0.0f : (8.1f - a.x) / (b.x - a.x);
        const float z = a.z + (b.z - a.z) * t;
        EXPECT_GE(z, 3.4f + 0.3f - 0.05f);
        EXPECT_LE(z, 4.6f - 0.3f + 0.05f);
        ++crossings;
    }
    EXPECT_GE(crossings, 1);

    // No shorter than the two straight legs through the nearest usable point of the doorway,
    // and not much longer.
    const Vector3 door{8.1f, 0, 3.7f};
    const float shortest = Vector3::Distance(start, door) + Vector3::Distance(door, end);
    const float length = NavMesh::PathLength(path);
    EXPECT_GE(length, shortest - 0.1f);
    EXPECT_LE(length, shortest * 1.03f);
}

TEST_P(NavMeshTest, PathInOpenFloorIsOneStraightLine) {
    const NavPath path = mesh().FindPath({1, 0, 1}, {6, 0, 6});
    ASSERT_EQ(path.status, NavPathStatus::Complete);
    ASSERT_EQ(path.corners.size(), 2u);
    EXPECT_NEAR(NavMesh::PathLength(path), std::sqrt(50.0f), 0.01f);
}

TEST_P(NavMeshTest, TargetInSealedHallGivesPartialPathToTheNearestReachablePoint) {
    const NavPath path = mesh().FindPath({2, 0, 1}, {4, 0, 12});
    ASSERT_EQ(path.status, NavPathStatus::Partial);
    ASSERT_FALSE(path.corners.empty());
    // It ends against the sealing wall (z 8), held off by the agent's radius.
    const Vector3 last = path.corners.back();
    EXPECT_NEAR(last.x, 4.0f, 0.15f);
    EXPECT_GT(last.z, 7.5f);
    EXPECT_LT(last.z, 8.0f - 0.3f + 0.05f);
}

// Only a search that stopped early says so: an unreachable target with room to search is
// plainly unreachable, and a limit too small for the way from room to room leaves a Partial path
// that says it ran out of nodes. Raising the limit again finds the whole way.
TEST_P(NavMeshTest, SearchThatRunsOutOfNodesSaysSo) {
    const int defaultLimit = mesh().SearchNodeLimit();
    EXPECT_GE(defaultLimit, mesh().PolygonCount());
    struct Case {
        const char* what;
        int limit;  // 0: the default
        Vector3 end;
        NavPathStatus status;
        bool outOfNodes;
    };
    const Case cases[] = {
        {"room to room", 0, {14, 0, 1}, NavPathStatus::Complete, false},
        {"into the sealed hall", 0, {4, 0, 12}, NavPathStatus::Partial, false},
        {"room to room on four nodes", 4, {14, 0, 1}, NavPathStatus::Partial, true},
        {"a limit below Detour's least pool", 1, {14, 0, 1}, NavPathStatus::Partial, true},
        {"room to room again", defaultLimit, {14, 0, 1}, NavPathStatus::Complete, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.limit > 0) {
            ASSERT_TRUE(mesh().SetSearchNodeLimit(c.limit));
            EXPECT_EQ(mesh().SearchNodeLimit(), std::max(c.limit, 4));
        }
        const NavPath path = mesh().FindPath({2, 0, 1}, c.end);
        EXPECT_EQ(path.status, c.status);
        EXPECT_EQ(path.outOfNodes, c.outOfNodes);
        EXPECT_FALSE(path.corners.empty());
    }
}

TEST_P(NavMeshTest, TargetsOffTheFloor) {
    struct Case {
        const char* what;
        Vector3 end;
        NavPathStatus status;
        Vector3 last;  // where the path ends
    };
    const Case cases[] = {
        {"on a table in room B", {14, 1.0f, 1}, NavPathStatus::Complete, {14, 0, 1}},
        {"inside the dividing wall", {8.05f, 0, 2.8f}, NavPathStatus::Complete, {7.7f, 0, 2.8f}},
        {"five metres above room B", {14, 5, 1}, NavPathStatus::Partial, {14, 0, 1}},
        {"outside the building", {4, 0, -20}, NavPathStatus::Partial, {4, 0, 0.35f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const NavPath path = mesh().FindPath({2, 0, 1}, c.end);
        EXPECT_EQ(path.status, c.status);
        ASSERT_FALSE(path.corners.empty());
        EXPECT_NEAR(path.corners.back().x, c.last.x, 0.1f);
        EXPECT_NEAR(path.corners.back().y, c.last.y, kHeightTolerance);
        EXPECT_NEAR(path.corners.back().z, c.last.z, 0.1f);
    }
}

TEST_P(NavMeshTest, NoPathFromOffTheFloorOrFromNonsense) {
    const Vector3 starts[] = {
        {4, 0, -5},  // five metres outside
        {4, 10, 4},  // high above room A
        {kNaN, 0, 1}, {std::numeric_limits<float>::infinity(), 0, 1}, {1e30f, 0, 1e30f},
    };
    for (const Vector3& start : starts) {
        const NavPath path = mesh().FindPath(start, {14, 0, 1});
        EXPECT_EQ(path.status, NavPathStatus::Invalid) << start.x << " " << start.y;
        EXPECT_TRUE(path.corners.empty());
    }
    EXPECT_EQ(mesh().FindPath({2, 0, 1}, {kNaN, 0, 0}).status, NavPathStatus::Invalid);
}

TEST_P(NavMeshTest, SamplePositionFindsTheNearestFloorPoint) {
    struct Case {
        const char* what;
        Vector3 point;
        float maxDistance;
        std::optional<Vector3> expected;
    };
    const Case cases[] = {
        {"above the floor", {4, 0.5f, 4}, 1.0f, Vector3{4, 0, 4}},
        // The floor ends the agent's radius (0.3 m, a cell of rounding) inside its edge.
        {"beyond the edge of the floor", {4, 1, -1}, 3.0f, Vector3{4, 0, 0.35f}},
        {"beyond the edge, too far", {4, 1, -1}, 1.0f, std::nullopt},
        {"inside the dividing wall", {8.05f, 0, 1}, 1.0f, Vector3{7.7f, 0, 1}},
        {"far away", {1e30f, 0, 0}, 10.0f, std::nullopt},
        {"far away, unlimited",
         {100, 0, 4},
         std::numeric_limits<float>::infinity(),
         Vector3{16.2f - 0.35f, 0, 4}},
        {"not a number", {kNaN, 0, 4}, 10.0f, std::nullopt},
        {"negative distance", {4, 0, 4}, -1.0f, std::nullopt},
        {"distance not a number", {4, 0, 4}, kNaN, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto sampled = mesh().SamplePosition(c.point, c.maxDistance);
        ASSERT_EQ(sampled.has_value(), c.expected.has_value());
        if (!sampled) continue;
        EXPECT_NEAR(sampled->x, c.expected->x, 0.1f);
        EXPECT_NEAR(sampled->y, c.expected->y, kHeightTolerance);
        EXPECT_NEAR(sampled->z, c.expected->z, 0.1f);
    }
}

TEST(NavMeshPathLength, SumsTheLegs) {
    EXPECT_EQ(NavMesh::PathLength(std::vector<Vector3>{}), 0.0f);
    EXPECT_EQ(NavMesh::PathLength(std::vector<Vector3>{{1, 2, 3}}), 0.0f);
    EXPECT_FLOAT_EQ(NavMesh::PathLength(std::vector<Vector3>{{0, 0, 0}, {3, 0, 4}, {3, 12, 4}}),
                    17.0f);
}

// A corridor 2 m wide with a block across its whole width; the agent climbs up to 0.35 m.
class NavMeshClimbTest : public ::testing::TestWithParam<std::pair<float, bool>> {};

TEST_P(NavMeshClimbTest, BlockAcrossTheCorridorIsClimbedOnlyUpToMaxClimb) {
    const auto [height, passable] = GetParam();
    NavGeometry g;
    g.AddBox({0, -0.2f, 0}, {12, 0, 2});
    g.AddBox({5.5f, 0, 0}, {6.5f, height, 2});
    auto baked = NavMesh::Bake(g);
    ASSERT_TRUE(baked) << baked.error;
    const NavPath path = baked.mesh->FindPath({1, 0, 1}, {11, 0, 1});
    ASSERT_FALSE(path.corners.empty());
    EXPECT_EQ(path.status, passable ? NavPathStatus::Complete : NavPathStatus::Partial);
    if (passable) {
        // Over the block: up, across and down again.
        EXPECT_NEAR(NavMesh::PathLength(path), 10.0f, 2.0f * height + 0.1f);
    } else {
        EXPECT_LT(path.corners.back().x, 5.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(NavMeshClimb, NavMeshClimbTest,
                         ::testing::Values(std::pair{0.2f, true}, std::pair{0.3f, true},
                                           std::pair{0.4f, false}, std::pair{0.5f, false}));

TEST(NavMeshSlope, RampsUpToTheSlopeLimitAreFloor) {
    struct Case {
        float degrees;
        bool walkable;
    };
    for (const Case c : {Case{30, true}, Case{60, false}}) {
        SCOPED_TRACE(c.degrees);
        // A 4 m wide ramp rising along +z from a landing to a landing 1 m higher.
        const float run = 1.0f / std::tan(c.degrees * 3.14159265f / 180.0f);
        NavGeometry g;
        g.AddBox({0, -0.2f, 0}, {4, 0, 3});
        g.AddBox({0, 0.8f, 3 + run}, {4, 1, 6 + run});
        g.AddTriangle({0, 0, 3}, {0, 1, 3 + run}, {4, 1, 3 + run});
        g.AddTriangle({0, 0, 3}, {4, 1, 3 + run}, {4, 0, 3});
        auto baked = NavMesh::Bake(g);
        ASSERT_TRUE(baked) << baked.error;
        const NavPath path = baked.mesh->FindPath({2, 0, 1}, {2, 1, 5 + run});
        EXPECT_EQ(path.status, c.walkable ? NavPathStatus::Complete : NavPathStatus::Partial);
    }
}

TEST(NavMeshBake, SameGeometryBakesTheSameBytes) {
    const NavGeometry g = TwoRoomsAndSealedHall();
    auto first = NavMesh::Bake(g);
    auto second = NavMesh::Bake(g);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first.mesh->ToBytes(), second.mesh->ToBytes());
    EXPECT_EQ(first.mesh->Hash(), g.Hash());
}

TEST(NavMeshBake, ThreadsDoNotChangeTheTiles) {
    const NavGeometry g = TwoRoomsAndSealedHall();
    NavMeshSettings small;
    small.tileSize = 3.2f;
    NavMeshBuilder alone(g, small);
    NavMeshBuilder together(g, small);
    ASSERT_TRUE(alone.Build(1)) << alone.Error();
    ASSERT_TRUE(together.Build(4)) << together.Error();
    EXPECT_GT(alone.Tiles().size(), 1u);
    EXPECT_EQ(alone.Tiles(), together.Tiles());
}

TEST(NavMeshBake, RefusesWhatCannotBeBaked) {
    NavGeometry empty;
    NavGeometry wallsOnly;
    wallsOnly.AddBox({0, 0, 0}, {4, 3, 0.2f}, NavArea::Blocking);
    NavGeometry notANumber = TwoRoomsAndSealedHall();
    notANumber.AddTriangle({0, 0, 0}, {kNaN, 0, 1}, {1, 0, 0});
    NavGeometry farApart;
    farApart.AddBox({0, -0.2f, 0}, {4, 0, 4});
    farApart.AddBox({1e4f, -0.2f, 1e4f}, {1e4f + 4, 0, 1e4f + 4});
    NavGeometry farAway;
    farAway.AddBox({1e6f, -0.2f, 0}, {1e6f + 4, 0, 4});
    NavMeshSettings zeroCells;
    zeroCells.cellSize = 0.0f;
    NavMeshSettings steepLimit;
    steepLimit.maxSlope = 90.0f;
    NavMeshSettings nanRadius;
    nanRadius.agentRadius = kNaN;
    // Beyond any int once counted in cells: must read as too large, not wrap round.
    NavMeshSettings hugeAgent;
    hugeAgent.agentHeight = 3e38f;
    hugeAgent.cellHeight = 1e-3f;

    struct Case {
        const char* what;
        const NavGeometry& geometry;
        NavMeshSettings settings;
    };
    const NavGeometry rooms = TwoRoomsAndSealedHall();
    const Case cases[] = {
        {"empty", empty, {}},
        {"walls only", wallsOnly, {}},
        {"a vertex not a number", notANumber, {}},
        {"too far apart for the tile grid", farApart, {}},
        {"too far from the origin", farAway, {}},
        {"cell size zero", rooms, zeroCells},
        {"slope limit 90", rooms, steepLimit},
        {"radius not a number", rooms, nanRadius},
        {"agent beyond counting", rooms, hugeAgent},
    };
    for (const Case& c : cases) {
        auto baked = NavMesh::Bake(c.geometry, c.settings);
        EXPECT_FALSE(baked) << c.what;
        EXPECT_FALSE(baked.error.empty()) << c.what;
    }
}

TEST(NavMeshGeometry, AddMeshRefusesBrokenIndexLists) {
    NavGeometry g;
    const std::vector<Vector3> vertices = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    EXPECT_THROW(g.AddMesh(vertices, {0, 1}), std::invalid_argument);
    EXPECT_THROW(g.AddMesh(vertices, {0, 1, 3}), std::invalid_argument);
    EXPECT_THROW(g.AddMesh(vertices, {0, -1, 2}), std::invalid_argument);
    EXPECT_TRUE(g.Empty());
    g.AddMesh(vertices, {0, 1, 2});
    g.AddMesh(vertices, {0, 1, 2});
    EXPECT_EQ(g.TriangleCount(), 2);
    EXPECT_EQ(g.Indices().back(), 5);
}

TEST(NavMeshGeometry, HashFollowsEveryInput) {
    const NavGeometry base = TwoRoomsAndSealedHall();
    EXPECT_EQ(base.Hash(), TwoRoomsAndSealedHall().Hash());

    NavGeometry moved = TwoRoomsAndSealedHall();
    moved.AddBox({1, 0, 1}, {2, 1, 2.001f});
    NavGeometry movedLess = TwoRoomsAndSealedHall();
    movedLess.AddBox({1, 0, 1}, {2, 1, 2.0f});
    EXPECT_NE(moved.Hash(), movedLess.Hash());
    NavGeometry blocking = TwoRoomsAndSealedHall();
    blocking.AddBox({1, 0, 1}, {2, 1, 2.0f}, NavArea::Blocking);
    EXPECT_NE(blocking.Hash(), movedLess.Hash());

    NavMeshSettings radius;
    radius.agentRadius = 0.4f;
    NavMeshSettings tiles;
    tiles.tileSize = 12.8f;
    EXPECT_NE(base.Hash(radius), base.Hash());
    EXPECT_NE(base.Hash(tiles), base.Hash());
    EXPECT_NE(base.Hash(radius), base.Hash(tiles));

    // -0 and +0 are the same place.
    NavGeometry plusZero;
    plusZero.AddTriangle({0, 0, 0}, {0, 0, 1}, {1, 0, 0});
    NavGeometry minusZero;
    minusZero.AddTriangle({-0.0f, 0, 0}, {0, -0.0f, 1}, {1, 0, -0.0f});
    EXPECT_EQ(plusZero.Hash(), minusZero.Hash());
}

class NavMeshBytesTest : public NavMeshTest {
protected:
    void SetUp() override {
        NavMeshTest::SetUp();
        bytes_ = mesh().ToBytes();
        hash_ = mesh().Hash();
    }
    std::vector<std::uint8_t> bytes_;
    std::uint64_t hash_ = 0;
};

INSTANTIATE_TEST_SUITE_P(NavMeshTiles, NavMeshBytesTest, ::testing::Values(25.6f, 3.2f));

TEST_P(NavMeshBytesTest, RoundTripGivesTheSamePaths) {
    auto loaded = NavMesh::FromBytes(bytes_, hash_);
    ASSERT_TRUE(loaded) << loaded.error;
    EXPECT_EQ(loaded.mesh->Hash(), hash_);
    EXPECT_EQ(loaded.mesh->Settings(), mesh().Settings());
    EXPECT_EQ(loaded.mesh->ToBytes(), bytes_);
    const std::pair<Vector3, Vector3> trips[] = {
        {{2, 0, 1}, {14, 0, 1}}, {{2, 0, 1}, {4, 0, 12}}, {{15, 0, 7}, {0.5f, 0, 0.5f}}};
    for (const auto& [from, to] : trips) {
        const NavPath original = mesh().FindPath(from, to);
        const NavPath copy = loaded.mesh->FindPath(from, to);
        EXPECT_EQ(copy.status, original.status);
        EXPECT_EQ(copy.corners, original.corners);
    }
    EXPECT_EQ(loaded.mesh->SamplePosition({4, 1, -1}, 3), mesh().SamplePosition({4, 1, -1}, 3));
}

TEST_P(NavMeshBytesTest, RejectsOtherGeometryTruncationAndGarbage) {
    EXPECT_FALSE(NavMesh::FromBytes(bytes_, hash_ + 1));
    NavMeshSettings wider;
    wider.agentRadius = 0.4f;
    EXPECT_FALSE(NavMesh::FromBytes(bytes_, TwoRoomsAndSealedHall().Hash(wider)));

    for (std::size_t size : {std::size_t{0}, std::size_t{3}, std::size_t{16}, bytes_.size() / 2,
                             bytes_.size() - 9, bytes_.size() - 1}) {
        const std::vector<std::uint8_t> cut(bytes_.begin(), bytes_.begin() + size);
        const auto loaded = NavMesh::FromBytes(cut, hash_);
        EXPECT_FALSE(loaded) << "cut to " << size;
        EXPECT_FALSE(loaded.error.empty());
    }
    std::vector<std::uint8_t> longer = bytes_;
    longer.push_back(0);
    EXPECT_FALSE(NavMesh::FromBytes(longer, hash_));

    std::vector<std::uint8_t> flipped = bytes_;
    flipped[flipped.size() / 2] ^= 0x10;
    EXPECT_FALSE(NavMesh::FromBytes(flipped, hash_));

    std::mt19937 random(7);
    std::vector<std::uint8_t> noise(bytes_.size());
    for (auto& b : noise) b = static_cast<std::uint8_t>(random());
    EXPECT_FALSE(NavMesh::FromBytes(noise, hash_));
    // Noise behind a valid beginning, resealed: it has to be the tile checks that refuse it.
    std::copy(bytes_.begin(), bytes_.begin() + 64, noise.begin());
    Reseal(noise);
    EXPECT_FALSE(NavMesh::FromBytes(noise, hash_));
}

// Damage behind a correct checksum, as a crafted file would have it: byte after byte of the
// file is changed and the checksum rewritten. Loading must refuse it or give a mesh whose
// queries stay inside their memory (the sanitizers watch); it must never crash.
TEST_P(NavMeshBytesTest, DamageBehindAValidChecksumNeverCrashes) {
    int loadedCount = 0;
    // Every byte of the one-tile mesh; a spread of some 1000 bytes of the many-tile one.
    const std::size_t step = std::max<std::size_t>(1, bytes_.size() / 1000);
    for (std::size_t i = 0; i + 8 < bytes_.size(); i += step) {
        for (std::uint8_t value : {std::uint8_t{0xff}, std::uint8_t(bytes_[i] ^ 0x01)}) {
            std::vector<std::uint8_t> damaged = bytes_;
            damaged[i] = value;
            Reseal(damaged);
            auto loaded = NavMesh::FromBytes(damaged, hash_);
            if (!loaded) {
                EXPECT_FALSE(loaded.error.empty());
                continue;
            }
            ++loadedCount;
            // Queries all over the level, so that whichever polygon was damaged is read.
            for (float x = 0.5f; x < 16.5f; x += 2.0f) {
                for (float z = 0.5f; z < 16.5f; z += 2.0f) {
                    loaded.mesh->SamplePosition({x, 0.5f, z}, 2.0f);
                }
            }
            loaded.mesh->FindPath({2, 0, 1}, {14, 0, 1});
            loaded.mesh->FindPath({15, 0, 7}, {4, 0, 12});
        }
    }
    // Most single-byte changes (a coordinate's low bits, say) still make a usable mesh.
    EXPECT_GT(loadedCount, 0);
}

// A crafted cache can be consistent in every count and index and still leave a polygon
// without a boundary edge in its height detail, which Detour's nearest-point search does not
// survive. Such a tile is refused, however valid its checksum.
TEST_P(NavMeshBytesTest, PolygonWithoutABoundaryEdgeIsRefused) {
    // File: magic, version, hash, ten floats, tile count, then each tile as its size and data.
    std::size_t at = 4 + 4 + 8 + 10 * 4 + 4;
    std::vector<std::uint8_t> crafted = bytes_;
    auto align4 = [](std::size_t n) { return (n + 3) & ~std::size_t{3}; };
    std::uint32_t tileSize = 0;
    std::memcpy(&tileSize, crafted.data() + at, 4);
    std::uint8_t* tile = crafted.data() + at + 4;
    dtMeshHeader header;
    std::memcpy(&header, tile, sizeof header);
    const std::size_t polys = align4(sizeof(dtMeshHeader)) + align4(12u * header.vertCount);
    const std::size_t details =
        polys + align4(sizeof(dtPoly) * header.polyCount) + align4(sizeof(dtLink) * header.maxLinkCount);
    const std::size_t tris = details + align4(sizeof(dtPolyDetail) * header.detailMeshCount) +
                             align4(12u * header.detailVertCount);
    dtPolyDetail first;
    std::memcpy(&first, tile + details, sizeof first);
    for (unsigned t = 0; t < first.triCount; ++t) tile[tris + (first.triBase + t) * 4 + 3] = 0;
    Reseal(crafted);

    auto loaded = NavMesh::FromBytes(crafted, hash_);
    ASSERT_FALSE(loaded);
    EXPECT_NE(loaded.error.find("no boundary edge"), std::string::npos) << loaded.error;
}

TEST(NavMeshMove, MovedFromMeshAnswersNothing) {
    auto baked = NavMesh::Bake(TwoRoomsAndSealedHall());
    ASSERT_TRUE(baked);
    NavMesh moved = std::move(*baked.mesh);
    EXPECT_EQ(moved.FindPath({2, 0, 1}, {14, 0, 1}).status, NavPathStatus::Complete);
    // NOLINTNEXTLINE(bugprone-use-after-move): a moved-from mesh must stay safe to call
    EXPECT_EQ(baked.mesh->FindPath({2, 0, 1}, {14, 0, 1}).status, NavPathStatus::Invalid);
    EXPECT_FALSE(baked.mesh->SamplePosition({4, 0, 4}, 1));
    EXPECT_EQ(baked.mesh->TileCount(), 0);
}

}  // namespace
}  // namespace engine
