/*
 * Runs whole Applications to check which colliders shape a scene's navigation mesh and when that
 * mesh is baked, kept, replaced or read from a cache file. A test registers a scene, loads it,
 * runs a frame and then reads the mesh, the paths, the counters and the log. In the two-room scene
 * the door leaf is the probe: a Complete path from room to room means the leaf was left out of the
 * mesh, a Partial one that it blocks the doorway. The cache tests start one Application after
 * another on the same data folder, so the file is what links them.
 */
#include "engine/navigation/navigation_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/files/file_store.h"
#include "engine/maths/quaternion.h"
#include "engine/objects/scene_manager.h"
#include "engine/physics/rigidbody.h"
#include "engine_test_support.h"
#include "nav_test_scene.h"
#include "temp_folder.h"

namespace engine {
namespace {

using testing::kFrame;
using testing::NavTestScene;

// Both points lie at z = 2, level with the wall south of the doorway (z 0 to 3.4), so the straight
// line between them is blocked and a path has to bend.
const Vector3 kInRoomA{2, 0, 2};
const Vector3 kInRoomB{14, 0, 2};

// The order matters: the scene must be registered before it is loaded by name, and the mesh is
// read only after a frame has run. An empty `door` leaves the leaf tagged "Interactable".
void LoadTwoRooms(Application& app, const std::function<void(GameObject&)>& door = {}) {
    NavTestScene::Register(app, door);
    app.scenes().LoadScene(NavTestScene::kName);
    app.RunFrame(kFrame);
}

// Where the corners cross the dividing wall, or NAN when they never do.
float CrossingOfTheWall(const std::vector<Vector3>& corners) {
    // Returns the first crossing only. A corner exactly on the wall's middle makes the product
    // zero and counts as a crossing.
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const Vector3 a = corners[i - 1], b = corners[i];
        const float x = NavTestScene::kWallX;
        // A leg that runs along the wall's middle has a.x == b.x and would divide by zero below,
        // so it is passed over.
        if ((a.x - x) * (b.x - x) > 0.0f || a.x == b.x) continue;
        // Linear interpolation along the leg: from (6, 3) to (10, 5) in x and z, the wall at 8.1
        // gives z = 3 + 2 * 2.1 / 4 = 4.05.
        return a.z + (b.z - a.z) * (x - a.x) / (b.x - a.x);
    }
    // NAN fails every ordered comparison, so a path that misses the wall fails the caller's bounds
    // checks instead of slipping past them.
    return NAN;
}

TEST(NavigationSystemTest, BakesAtSceneLoadAndPlansThroughTheDoorwayIntoARoomSwitchedOff) {
    Application app;
    EXPECT_EQ(app.navigation().mesh(), nullptr);
    LoadTwoRooms(app);
    ASSERT_NE(app.navigation().mesh(), nullptr);
    EXPECT_EQ(app.navigation().bakeCount(), 1);
    ASSERT_FALSE(app.Find("Room B"));  // still switched off

    const std::vector<Vector3> corners = app.navigation().FindPath(kInRoomA, kInRoomB);
    ASSERT_GE(corners.size(), 3u);
    EXPECT_LT(Vector3::Distance(corners.back(), kInRoomB), 0.01f);
    const float z = CrossingOfTheWall(corners);
    EXPECT_GT(z, NavTestScene::kDoorLow);
    EXPECT_LT(z, NavTestScene::kDoorHigh);
    // The system's FindPath hands back bare corners, so the status has to be asked of the mesh
    // itself.
    EXPECT_EQ(app.navigation().mesh()->FindPath(kInRoomA, kInRoomB).status,
              NavPathStatus::Complete);
}

// Which boxes the mesh leaves out, seen through the door leaf: left out, the doorway is open.
TEST(NavigationSystemTest, OnlySolidStaticBoxesThatAreNotDoorsShapeTheMesh) {
    struct Case {
        const char* what;
        std::function<void(GameObject&)> door;
        // True when the leaf is expected to be left out of the mesh.
        bool open;
    };
    const Case cases[] = {
        {"a door tagged Interactable", nullptr, true},
        {"an untagged door", [](GameObject& d) { d.SetTag("Untagged"); }, false},
        {"an untagged door on the ground layer: its sides still block",
         [](GameObject& d) {
             d.SetTag("Untagged");
             d.SetLayer(NavTestScene::kGround);
         },
         false},
        {"an untagged door under a parent tagged Interactable",
         [](GameObject& d) {
             d.SetTag("Untagged");
             // The tag goes on the hinge, the leaf's parent, while the leaf itself is untagged: a
             // tag higher up is enough to leave a box out.
             d.transform().parent()->gameObject().SetTag("Interactable");
         },
         true},
        {"an untagged trigger",
         [](GameObject& d) {
             d.SetTag("Untagged");
             d.GetComponent<BoxCollider>()->SetIsTrigger(true);
         },
         true},
        {"an untagged door whose collider is disabled",
         [](GameObject& d) {
             d.SetTag("Untagged");
             d.GetComponent<BoxCollider>()->SetEnabled(false);
         },
         true},
        {"an untagged door swung by a kinematic body on its hinge",
         [](GameObject& d) {
             d.SetTag("Untagged");
             // The body sits on the hinge, not on the leaf, so the collider counts as moving
             // because of a Rigidbody above it.
             d.transform().parent()->gameObject().AddComponent<Rigidbody>().SetIsKinematic(true);
         },
         true},
        {"an untagged door on an object switched off",
         [](GameObject& d) {
             d.SetTag("Untagged");
             // Being switched off does not take a box out of the mesh, unlike a disabled collider.
             // The same rule lets paths be planned into room B before it is switched on.
             d.SetActive(false);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new Application for each case, so that no mesh, counter or setting carries over from
        // the one before.
        Application app;
        LoadTwoRooms(app, c.door);
        NavMesh* mesh = app.navigation().mesh();
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->FindPath(kInRoomA, kInRoomB).status,
                  c.open ? NavPathStatus::Complete : NavPathStatus::Partial);
    }
}

// The engine names no game's layers or tags: until a scene says otherwise, every box is floor.
TEST(NavigationSystemTest, ByDefaultEveryLayerIsFloorAndNoTagIsLeftOut) {
    Application app;
    // Uses Box directly, because NavTestScene::Build would set the walkable layers and the
    // left-out tag and so hide the defaults.
    app.scenes().Register("Crates", [](Application& a) {
        NavTestScene::Box(a, nullptr, "Crate", {0, 0, 0}, {6, 0.5f, 6}, 5).SetTag("Interactable");
    });
    app.scenes().LoadScene("Crates");
    app.RunFrame(kFrame);
    ASSERT_NE(app.navigation().mesh(), nullptr);
    EXPECT_FALSE(app.navigation().FindPath({1, 0.5f, 1}, {5, 0.5f, 5}).empty());
}

TEST(NavigationSystemTest, WalkableLayersDecideWhatIsFloor) {
    Application app;
    app.scenes().Register("Menu", [](Application& a) { a.CreateGameObject("Menu Camera"); });
    app.scenes().Register("Crates", [](Application& a) {
        NavTestScene::Box(a, nullptr, "Crate", {0, 0, 0}, {6, 0.5f, 6});
    });
    struct Step {
        const char* scene;
        LayerMask walkable;
        bool hasMesh;
    };
    // All steps share one Application. The last two load the same crate, which is on layer 0 by
    // Box's default, and differ only in the mask.
    const Step steps[] = {
        {"Menu", LayerMask::FromLayers({NavTestScene::kGround}), false},  // nothing at all
        {"Crates", LayerMask::FromLayers({NavTestScene::kGround}), false},
        {"Crates", LayerMask::FromLayers({0}), true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.scene);
        // Set before the load, since the mesh is made from the mask in force when the scene comes
        // up.
        app.navigation().SetWalkableLayers(s.walkable);
        app.scenes().LoadScene(s.scene);
        app.RunFrame(kFrame);
        ASSERT_EQ(app.navigation().mesh() != nullptr, s.hasMesh);
        // Holds when the path is empty exactly if there is no mesh: without one the query gives no
        // corners rather than failing.
        EXPECT_TRUE(app.navigation().FindPath({1, 0.5f, 1}, {5, 0.5f, 5}).empty() != s.hasMesh);
    }
    // Three loads but one bake: a scene without floor does not count as baked, nor is it logged as
    // an error.
    EXPECT_EQ(app.navigation().bakeCount(), 1);
    for (const auto& line : app.log().Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

TEST(NavigationSystemTest, ReloadingTheSameLevelKeepsItsMeshAndANewLevelReplacesIt) {
    Application app;
    LoadTwoRooms(app);
    const std::uint64_t version = app.navigation().version();
    app.scenes().ReloadActiveScene();
    app.RunFrame(kFrame);
    EXPECT_EQ(app.navigation().bakeCount(), 1);
    EXPECT_EQ(app.navigation().cacheLoadCount(), 0);
    // The version rises on a reload even though the mesh is kept, so a changed version does not
    // imply a new bake.
    EXPECT_GT(app.navigation().version(), version);

    // The same scene built with the door counted as a wall is another level.
    app.scenes().Register("Sealed", [](Application& a) {
        // Untagging the leaf puts it into the geometry, which changes the key; the old mesh no
        // longer fits and a second bake follows.
        NavTestScene::Build(a, [](GameObject& d) { d.SetTag("Untagged"); });
    });
    app.scenes().LoadScene("Sealed");
    app.RunFrame(kFrame);
    EXPECT_EQ(app.navigation().bakeCount(), 2);
    EXPECT_EQ(app.navigation().mesh()->FindPath(kInRoomA, kInRoomB).status, NavPathStatus::Partial);
}

// A box turned by 45 degrees is walked as the diamond it is, not as its square bounds; one
// turned by 90 degrees is exactly its bounds.
TEST(NavigationSystemTest, TurnedBoxesAreTakenAsTheyStand) {
    Application app;
    app.scenes().Register("Turned", [](Application& a) {
        GameObject& diamond =
            NavTestScene::Box(a, nullptr, "Diamond", {-3, -0.2f, -3}, {3, 0, 3}, 8);
        // Box puts the transform at the middle of the box, so the turn is about its own centre and
        // the diamond stays around the origin.
        diamond.transform().SetRotation(Quaternion::Euler(0, 45, 0));
        GameObject& slab = NavTestScene::Box(a, nullptr, "Slab", {20, -0.2f, -1}, {30, 0, 1}, 8);
        slab.transform().SetRotation(Quaternion::Euler(0, 90, 0));
    });
    app.scenes().LoadScene("Turned");
    app.RunFrame(kFrame);
    NavMesh* mesh = app.navigation().mesh();
    ASSERT_NE(mesh, nullptr);
    // Keyed from the boxes without gathering their triangles, turned ones too: the key of the
    // very geometry the mesh was baked from, so the cache keeps finding it.
    EXPECT_EQ(app.navigation().CacheKey(),
              app.navigation().CollectGeometry().Hash(app.navigation().settings()));
    // Ties the key to the mesh in use as well; the check above only compares two values computed
    // now.
    EXPECT_EQ(app.navigation().CacheKey(), mesh->Hash());
    const float reach = 0.3f;  // points this close to floor count as on it
    // The diamond reaches 4.24 m along the axes; its bounds' corner (3.9, 3.9) is off it.
    EXPECT_TRUE(mesh->SamplePosition({3.5f, 0, 0}, reach));
    // The diamond's edge is where |x| + |z| = 4.24, so this point is (7.8 - 4.24) / 1.41, about
    // 2.5 m, outside it and far beyond the reach.
    EXPECT_FALSE(mesh->SamplePosition({3.9f, 0, 3.9f}, reach));
    // The slab, turned upright on the ground, runs along z from -5 to 5 around x = 25.
    EXPECT_TRUE(mesh->SamplePosition({25, 0, 4}, reach));
    // On the slab as first placed (x 20 to 30), but 3 m past its side once turned (x 24 to 26).
    EXPECT_FALSE(mesh->SamplePosition({29, 0, 0}, reach));
}

// The folder belongs to the test, not to an Application, so files written by one Application are
// there for the next one started with Options().
class NavigationCacheTest : public ::testing::Test {
protected:
    testing::TempFolder folder;

    ApplicationOptions Options() const {
        ApplicationOptions options;
        options.dataFolder = folder.path();
        return options;
    }
    // Call it only after the scene is loaded, because the name follows from the boxes now in the
    // scene and the settings. It hashes the gathered geometry instead of asking CacheKey().
    std::string CacheName(Application& app) const {
        return NavigationSystem::CacheFileName(
            app.navigation().CollectGeometry().Hash(app.navigation().settings()));
    }
};

TEST_F(NavigationCacheTest, ABakedMeshIsCachedAndTheNextStartReadsIt) {
    std::vector<Vector3> baked;
    std::string name;
    {
        Application app(Options());
        LoadTwoRooms(app);
        EXPECT_EQ(app.navigation().bakeCount(), 1);
        name = CacheName(app);
        EXPECT_TRUE(app.files().Exists(name)) << name;
        baked = app.navigation().FindPath(kInRoomA, kInRoomB);
    }
    // The first Application is gone by now, so its mesh in memory cannot be the one reused here.
    Application app(Options());
    LoadTwoRooms(app);
    EXPECT_EQ(app.navigation().bakeCount(), 0);
    EXPECT_EQ(app.navigation().cacheLoadCount(), 1);
    EXPECT_TRUE(app.log().Contains("Navigation mesh loaded from " + name));
    // Compared exactly, without a tolerance: the mesh read from the file must give the very same
    // floats.
    EXPECT_EQ(app.navigation().FindPath(kInRoomA, kInRoomB), baked);
}

TEST_F(NavigationCacheTest, ADamagedCacheIsReportedBakedAgainAndRewritten) {
    std::string name;
    std::vector<std::uint8_t> good;
    {
        Application app(Options());
        LoadTwoRooms(app);
        name = CacheName(app);
        good = *app.files().ReadBytes(name);
    }
    // The damages below halve the file and index its middle byte, which needs a file that is not
    // empty.
    ASSERT_GT(good.size(), 64u);
    struct Case {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> damage;
    };
    // Each damage starts from the good bytes. The XOR with a nonzero value is sure to change the
    // byte while the length stays the same.
    const Case cases[] = {
        {"empty", [](std::vector<std::uint8_t>& b) { b.clear(); }},
        {"cut short", [](std::vector<std::uint8_t>& b) { b.resize(b.size() / 2); }},
        {"one byte changed", [](std::vector<std::uint8_t>& b) { b[b.size() / 2] ^= 0x5a; }},
        {"not a mesh at all", [](std::vector<std::uint8_t>& b) { b.assign(b.size(), 0xff); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint8_t> bytes = good;
        c.damage(bytes);
        {
            Application app(Options());
            // Written before the scene loads, so the load finds the damaged file. The name still
            // fits, since it comes from the geometry and not from the file's contents.
            ASSERT_TRUE(app.files().WriteBytes(name, bytes));
            LoadTwoRooms(app);
            EXPECT_EQ(app.navigation().cacheLoadCount(), 0);
            EXPECT_EQ(app.navigation().bakeCount(), 1);
            EXPECT_TRUE(app.log().Contains("Navigation cache " + name + " is damaged"));
            EXPECT_EQ(app.navigation().mesh()->FindPath(kInRoomA, kInRoomB).status,
                      NavPathStatus::Complete);
        }
        // A further start on the same folder shows that the new bake replaced the damaged file: it
        // now loads from the cache.
        Application app(Options());
        LoadTwoRooms(app);
        EXPECT_EQ(app.navigation().cacheLoadCount(), 1);
    }
}

}  // namespace
}  // namespace engine
