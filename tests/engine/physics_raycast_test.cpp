/*
 * Casts rays and spheres, and overlaps spheres, against a small room of colliders and checks hit,
 * distance, point and normal against values worked out from the room's dimensions. The fixture
 * builds a fresh room for each test, and tests that need more add their own objects to it. Queries
 * go straight to the application's physics world. Switching a collider on or off shows in the next
 * query, while moving, turning or scaling a transform shows only after a frame is run or
 * SyncTransforms is called. A change to the room's sizes therefore means reworking the expected
 * numbers.
 */
#include <gtest/gtest.h>

#include "engine/diagnostics/debug_draw.h"

#include <cmath>
#include <optional>

#include "physics_test_support.h"

namespace engine {
namespace {

using testing::MakeBox;
using testing::MakeSphere;
using testing::RunSteps;

constexpr int kWallLayer = 8;

// A floor, a wall ahead, a thin trigger between, a ball on the Ignore Raycast layer and a ramp.
class PhysicsRaycastTest : public ::testing::Test {
protected:
    // No frame is run here, and several tests query at once, so colliders must be found as soon as
    // they are added. The size, layer and trigger flag are set after that and must count without a
    // step too.
    void SetUp() override {
        MakeBox(app, "Floor", {0, 0, 0}, {20, 1, 20});                    // top at y = 0.5
        MakeBox(app, "Wall", {0, 2, 5}, {4, 4, 1}).SetLayer(kWallLayer);  // front face z = 4.5
        // Stands in front of the wall for rays along +z, so tests that aim at the wall itself pass
        // kIgnore to get through it.
        MakeBox(app, "Curtain", {0, 2, 2}, {4, 4, 0.2f})
            .GetComponent<Collider>()
            ->SetIsTrigger(true);  // front face z = 1.9
        // Fills y = 1 to 2 above the floor: a ray down from y = 5 stops after 3 when this layer is
        // masked in, and otherwise goes on to the floor after 4.5.
        MakeSphere(app, "Ghost", {-5, 1.5f, 0}, 0.5f).SetLayer(kIgnoreRaycastLayer);
        MakeBox(app, "Ramp", {8, 1, 0}, {2, 0.2f, 2}, Quaternion::Euler(0, 0, 30));
    }

    Application app;
};

// One row of the table below. The rows are filled by position, so a field added or moved here
// shifts the values in every row.
struct RayCase {
    const char* name;
    Vector3 origin;
    Vector3 direction;
    float maxDistance;
    LayerMask mask;
    QueryTriggerInteraction triggers;
    const char* expected;  // nullptr: no hit
    // In world units whatever the length of direction: {0, -1, 0} and {0, -7, 0} both give 2.5.
    float distance;
    Vector3 normal;
};

constexpr float kInf = PhysicsWorld::kInfinity;
// Gives the same hits as kCollide in these tests: from z = 0 both stop at the curtain after 1.9,
// where kIgnore goes on to the wall after 4.5.
constexpr auto kUseGlobal = QueryTriggerInteraction::UseGlobal;
constexpr auto kIgnore = QueryTriggerInteraction::Ignore;
constexpr auto kCollide = QueryTriggerInteraction::Collide;

// A collider that holds the ray's origin is passed over, but the ray goes on to others. From the
// wall's centre at z = 5 looking back, the first hit is the curtain's far face at z = 2.1, hence
// 2.9 and a normal along +z.
TEST_F(PhysicsRaycastTest, RaysFollowTheEngineConventionRules) {
    const Vector3 ramp = Quaternion::Euler(0, 0, 30) * Vector3::up();
    // clang-format off
    const RayCase cases[] = {
        {"straight down onto the floor", {0, 3, 0}, {0, -1, 0}, kInf, kDefaultRaycastLayers,
         kUseGlobal, "Floor", 2.5f, {0, 1, 0}},
        {"a direction of any length", {0, 3, 0}, {0, -7, 0}, kInf, kDefaultRaycastLayers,
         kUseGlobal, "Floor", 2.5f, {0, 1, 0}},
        {"too short to reach", {0, 3, 0}, {0, -1, 0}, 2.4f, kDefaultRaycastLayers, kUseGlobal,
         nullptr, 0, {}},
        {"zero direction", {0, 3, 0}, {0, 0, 0}, kInf, kDefaultRaycastLayers, kUseGlobal, nullptr,
         0, {}},
        {"starting inside the floor", {0, 0, 0}, {0, -1, 0}, kInf, kDefaultRaycastLayers,
         kUseGlobal, nullptr, 0, {}},
        {"starting inside the floor, looking up", {0, 0, 0}, {0, 1, 0}, kInf,
         kDefaultRaycastLayers, kUseGlobal, nullptr, 0, {}},
        {"starting inside the wall hits what is beyond", {0, 2, 5}, {0, 0, -1}, kInf,
         kDefaultRaycastLayers, kUseGlobal, "Curtain", 2.9f, {0, 0, 1}},
        {"the trigger counts by default", {0, 1.5f, 0}, {0, 0, 1}, kInf, kDefaultRaycastLayers,
         kUseGlobal, "Curtain", 1.9f, {0, 0, -1}},
        {"the trigger counts when asked", {0, 1.5f, 0}, {0, 0, 1}, kInf, kDefaultRaycastLayers,
         kCollide, "Curtain", 1.9f, {0, 0, -1}},
        {"ignoring triggers reaches the wall", {0, 1.5f, 0}, {0, 0, 1}, kInf,
         kDefaultRaycastLayers, kIgnore, "Wall", 4.5f, {0, 0, -1}},
        {"the wall's layer masked out", {0, 1.5f, 0}, {0, 0, 1}, kInf,
         LayerMask::FromLayers({0}), kIgnore, nullptr, 0, {}},
        {"only the wall's layer", {0, 1.5f, -3}, {0, 0, 1}, kInf,
         LayerMask::FromLayers({kWallLayer}), kUseGlobal, "Wall", 7.5f, {0, 0, -1}},
        {"Ignore Raycast is skipped by default", {-5, 5, 0}, {0, -1, 0}, kInf,
         kDefaultRaycastLayers, kUseGlobal, "Floor", 4.5f, {0, 1, 0}},
        {"Ignore Raycast is hit when masked in", {-5, 5, 0}, {0, -1, 0}, kInf,
         LayerMask::Everything(), kUseGlobal, "Ghost", 3.0f, {0, 1, 0}},
        {"the nearest of two along the ray", {0, 1.5f, 10}, {0, 0, -1}, kInf,
         kDefaultRaycastLayers, kUseGlobal, "Wall", 4.5f, {0, 0, 1}},
        {"a slope's normal", {8, 5, 0}, {0, -1, 0}, kInf, kDefaultRaycastLayers, kUseGlobal,
         "Ramp", 5 - 1 - 0.1f / std::cos(30 * Mathf::Deg2Rad), ramp},
        {"a grazing ray along the floor's top misses", {-20, 0.51f, 0}, {1, 0, 0}, 10,
         kDefaultRaycastLayers, kUseGlobal, nullptr, 0, {}},
        {"far away, hit with an endless ray", {0, 1000, 0}, {0, -1, 0}, kInf,
         kDefaultRaycastLayers, kUseGlobal, "Floor", 999.5f, {0, 1, 0}},
    };
    // clang-format on
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        bool any =
            app.physics().Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask, c.triggers);
        // The overload without a hit result must agree with the one that fills it in, for misses
        // as well as hits.
        EXPECT_EQ(app.physics().Raycast(c.origin, c.direction, c.maxDistance, c.mask, c.triggers),
                  any);
        // A miss ends the case here, as there is no collider to read. The name in the message is
        // evaluated only when the check fails, which is when something was hit.
        if (c.expected == nullptr) {
            EXPECT_FALSE(any) << "hit " << hit.collider->gameObject().name();
            continue;
        }
        // Stops the whole test, not just this case, because the lines below read through
        // hit.collider.
        ASSERT_TRUE(any);
        EXPECT_EQ(hit.collider->gameObject().name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-4f);
        EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-4f);
        EXPECT_NEAR(hit.normal.z, c.normal.z, 1e-4f);
        // The direction has to be normalized first: for {0, -7, 0} from y = 3 this gives 3 - 2.5 =
        // 0.5, the floor's top, where the raw direction would give -14.5.
        Vector3 expectedPoint = c.origin + c.direction.normalized() * c.distance;
        EXPECT_NEAR(Vector3::Distance(hit.point, expectedPoint), 0.0f, 1e-4f);
        // The room's objects carry colliders only, so a hit on them has no body to report.
        EXPECT_EQ(hit.rigidbody, nullptr);
        EXPECT_EQ(hit.gameObject(), &hit.collider->gameObject());
    }
}

TEST_F(PhysicsRaycastTest, RaycastAllListsEveryColliderNearestFirst) {
    // Starts at z = -2, so the front faces at 1.9 and 4.5 are 3.9 and 6.5 away. The ray goes on
    // through the wall and the trigger alike.
    auto hits = app.physics().RaycastAll({0, 1.5f, -2}, {0, 0, 1});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->gameObject().name(), "Curtain");
    EXPECT_EQ(hits[1].collider->gameObject().name(), "Wall");
    EXPECT_NEAR(hits[0].distance, 3.9f, 1e-4f);
    EXPECT_NEAR(hits[1].distance, 6.5f, 1e-4f);
    EXPECT_EQ(app.physics()
                  .RaycastAll({0, 1.5f, -2}, {0, 0, 1}, kInf, kDefaultRaycastLayers, kIgnore)
                  .size(),
              1u);
    EXPECT_TRUE(app.physics().RaycastAll({0, 1.5f, -2}, {0, 0, 0}).empty());
}

// No frame is run between a switch and the next cast: both ways of switching off must take effect
// at once, and switching on must bring the collider back just as promptly.
TEST_F(PhysicsRaycastTest, DisabledAndInactiveCollidersAreNotInTheWorld) {
    GameObject* wall = app.Find("Wall");
    ASSERT_NE(wall, nullptr);
    // Looks along y = 3.5, which meets the curtain before the wall, so triggers are ignored to
    // leave the wall as the only thing to find.
    auto ahead = [&] {
        RaycastHit hit;
        return app.physics().Raycast({0, 3.5f, 0}, {0, 0, 1}, hit, kInf, LayerMask::Everything(),
                                     kIgnore)
                   ? hit.collider->gameObject().name()
                   : std::string("-");
    };
    EXPECT_EQ(ahead(), "Wall");
    wall->GetComponent<Collider>()->SetEnabled(false);
    EXPECT_EQ(ahead(), "-");
    wall->GetComponent<Collider>()->SetEnabled(true);
    EXPECT_EQ(ahead(), "Wall");
    wall->SetActive(false);
    EXPECT_EQ(ahead(), "-");
    wall->SetActive(true);
    EXPECT_EQ(ahead(), "Wall");
}

// Doors turn by tweens on their transforms: their static colliders go along at the next step.
TEST_F(PhysicsRaycastTest, AStaticColliderFollowsItsTransformAtTheNextStep) {
    GameObject& door = MakeBox(app, "Door", {-10, 1.5f, 0}, {1, 2, 0.1f});
    // The ray passes through the door's centre, so this holds whether the door is turned or not.
    // Only the distance tells the two apart: 2.95 to the thin side, 2.5 once turned.
    auto blocked = [&] {
        RaycastHit hit;
        return app.physics().Raycast({-10, 1.5f, -3}, {0, 0, 1}, hit, 6.0f) &&
               hit.collider->gameObject().name() == "Door";
    };
    EXPECT_TRUE(blocked());
    door.transform().SetEulerAngles({0, 90, 0});
    EXPECT_TRUE(blocked());  // the world has not seen the turn yet
    RunSteps(app, 1);
    RaycastHit hit;
    ASSERT_TRUE(app.physics().Raycast({-10, 1.5f, -3}, {0, 0, 1}, hit, 6.0f));
    EXPECT_EQ(hit.collider->gameObject().name(), "Door");
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);  // now the door's 1 m side faces the ray
    door.transform().SetPosition({-10, 10, 0});
    // Brings the move into the world without running a frame. The door now spans y = 9 to 11,
    // clear of the ray at 1.5.
    app.physics().SyncTransforms();
    EXPECT_FALSE(blocked());
}

TEST_F(PhysicsRaycastTest, ScaleAppliesToTheShapes) {
    GameObject& pillar = MakeBox(app, "Pillar", {0, 0, -10}, {1, 1, 1});
    pillar.transform().SetLocalScale({2, 6, 2});
    // The scale was changed after the collider joined the world, so a step is needed before the
    // cast. The pillar then reaches y = 3, which is 7 below the ray's start.
    RunSteps(app, 1);
    RaycastHit hit;
    ASSERT_TRUE(app.physics().Raycast({0, 10, -10}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.distance, 7.0f, 1e-4f);
    Bounds b = pillar.GetComponent<Collider>()->bounds();
    EXPECT_NEAR(b.extents.x, 1.0f, 1e-5f);
    EXPECT_NEAR(b.extents.y, 3.0f, 1e-5f);

    GameObject& pole = app.CreateGameObject("Pole");
    pole.transform().SetPosition({10, 0, -10});
    pole.transform().SetLocalScale({1, 2, 3});
    // Added once the position and scale are set, so its bounds and the cast below are right
    // without a step.
    auto& capsule = pole.AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.5f);  // scaled by the larger of x and z: 1.5
    capsule.SetHeight(4.0f);  // scaled by y: 8
    b = capsule.bounds();
    EXPECT_NEAR(b.extents.x, 1.5f, 1e-5f);
    EXPECT_NEAR(b.extents.y, 4.0f, 1e-5f);
    // The scaled radius of 1.5 puts the near side at z = -11.5, 8.5 from the start.
    ASSERT_TRUE(app.physics().Raycast({10, 0, -20}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 8.5f, 1e-4f);
}

TEST_F(PhysicsRaycastTest, CapsulesAndSpheresGiveTheirSurfaceNormals) {
    GameObject& pole = app.CreateGameObject("Pole");
    pole.transform().SetPosition({0, 3, -10});
    auto& capsule = pole.AddComponent<CapsuleCollider>();
    capsule.SetDirection(0);  // lying along x
    // The height includes the rounded ends, so the capsule runs from x = -2 to 2. The ray down at
    // x = 1 meets the straight part, whose top is at y = 3.5.
    capsule.SetHeight(4.0f);
    RaycastHit hit;
    ASSERT_TRUE(app.physics().Raycast({1, 10, -10}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.distance, 6.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-5f);
    ASSERT_TRUE(app.physics().Raycast({5, 3, -10}, {-1, 0, 0}, hit));
    EXPECT_NEAR(hit.distance, 3.0f, 1e-4f);  // the rounded end at x = 2
    EXPECT_NEAR(hit.normal.x, 1.0f, 1e-5f);
    // Passes 0.3 above the centre of a ball of radius 0.5, so the normal's y is 0.3 / 0.5 = 0.6.
    // The full mask is needed to hit the ball's layer at all.
    ASSERT_TRUE(app.physics().Raycast({-5, 1.5f + 0.3f, -3}, {0, 0, 1}, hit, kInf,
                                      LayerMask::Everything()));
    EXPECT_EQ(hit.collider->gameObject().name(), "Ghost");
    EXPECT_NEAR(hit.normal.y, 0.3f / 0.5f, 1e-4f);
}

TEST_F(PhysicsRaycastTest, SphereCastsStopWhereTheSurfacesTouch) {
    RaycastHit hit;
    ASSERT_TRUE(app.physics().SphereCast({0, 3, 0}, 0.5f, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Floor");
    // The distance is how far the sphere's centre travels, not how far away the touched point is:
    // the centre stops at y = 1, one radius above the floor's top.
    EXPECT_NEAR(hit.distance, 2.0f, 1e-4f);
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-5f);

    // Past the wall's top edge: a ray would miss, the sphere catches the edge.
    ASSERT_TRUE(app.physics().SphereCast({0, 4.3f, 0}, 0.5f, {0, 0, 1}, hit, kInf,
                                         kDefaultRaycastLayers, kIgnore));
    EXPECT_EQ(hit.collider->gameObject().name(), "Wall");
    EXPECT_NEAR(hit.point.y, 4.0f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-4f);
    // The centre passes 0.3 above the edge, so at contact it is sqrt(0.25 - 0.09) = 0.4 short of
    // it: 4.5 - 0.4 = 4.1. The normal points from the edge to the centre, up and back.
    EXPECT_NEAR(hit.distance, 4.5f - std::sqrt(0.25f - 0.09f), 1e-4f);
    EXPECT_LT(hit.normal.z, 0.0f);
    EXPECT_GT(hit.normal.y, 0.0f);
    EXPECT_FALSE(
        app.physics().Raycast({0, 4.3f, 0}, {0, 0, 1}, 20.0f, kDefaultRaycastLayers, kIgnore));

    // A sphere that starts touching the floor does not hit it.
    EXPECT_FALSE(app.physics().SphereCast({0, 0.8f, 0}, 0.5f, {0, -1, 0}, hit, 5.0f));
}

TEST_F(PhysicsRaycastTest, OverlapSphereFindsTheShapesItTouches) {
    // Joins the names in the order returned, each followed by a space, so the expected strings
    // check the order of the results as well.
    auto names = [&](Vector3 c, float r, QueryTriggerInteraction q) {
        std::string out;
        for (Collider* col : app.physics().OverlapSphere(c, r, LayerMask::Everything(), q))
            out += col->gameObject().name() + " ";
        return out;
    };
    EXPECT_EQ(names({0, 2, 1.5f}, 0.5f, kUseGlobal), "Curtain ");
    EXPECT_EQ(names({0, 2, 1.5f}, 0.5f, kIgnore), "");
    // Reaches down to y = 0.4 and ahead to z = 2.1, so it dips into the floor and the curtain
    // together.
    EXPECT_EQ(names({0, 1, 1.5f}, 0.6f, kCollide), "Floor Curtain ");
    // Near the wall's corner: the boxes overlap, the shapes do not.
    EXPECT_EQ(names({2.3f, 4.3f, 4.2f}, 0.5f, kIgnore), "");
    // The corner is at (2, 4, 4.5). Here the centre is 0.2 off on each axis, about 0.35 away and
    // within the radius; at 0.3 off on each axis, as above, it is about 0.52 away and outside.
    EXPECT_EQ(names({2.2f, 4.2f, 4.3f}, 0.5f, kIgnore), "Wall ");
    auto ghosts = app.physics().OverlapSphere({-5, 1.5f, 0}, 0.1f, LayerMask::FromLayers({0}));
    EXPECT_TRUE(ghosts.empty());
}

TEST_F(PhysicsRaycastTest, CastsAreDrawnOnlyWhileAsked) {
    app.debugDraw().SetEnabled(true);
    app.physics().Raycast({0, 3, 0}, {0, -1, 0});
    // Enabling debug drawing is not enough by itself: casts are recorded only after SetDrawCasts,
    // and the count of two below shows that this first one is not added later.
    EXPECT_TRUE(app.debugDraw().Primitives().empty());
    app.physics().SetDrawCasts(true);
    app.physics().Raycast({0, 3, 0}, {0, -2, 0}, 10.0f);
    app.physics().Raycast({0, 3, 0}, {0, 1, 0}, 1.0f);
    ASSERT_EQ(app.debugDraw().Primitives().size(), 2u);
    const auto& hit = app.debugDraw().Primitives()[0];
    EXPECT_EQ(hit.from, (Vector3{0, 3, 0}));
    EXPECT_NEAR(hit.to.y, 0.5f, 1e-4f) << "drawn up to the floor it hit";
    EXPECT_EQ(hit.color, DebugDraw::Color::green());
    const auto& miss = app.debugDraw().Primitives()[1];
    EXPECT_NEAR(miss.to.y, 4.0f, 1e-4f) << "a miss is drawn over its whole length";
    EXPECT_EQ(miss.color, DebugDraw::Color::red());
}

// Layers run from 0 to 31. Numbers outside that range are never contained and add nothing to a
// mask, so they must be tested before shifting: in C++ a shift by a negative count, or by the
// type's width or more, is undefined.
TEST(PhysicsLayerMaskTest, MasksHoldLayers) {
    EXPECT_TRUE(LayerMask::Everything().Contains(31));
    EXPECT_FALSE(kDefaultRaycastLayers.Contains(kIgnoreRaycastLayer));
    EXPECT_TRUE(kDefaultRaycastLayers.Contains(0));
    EXPECT_TRUE(kDefaultRaycastLayers.Contains(31));
    LayerMask m = LayerMask::FromLayers({3, 31});
    EXPECT_TRUE(m.Contains(3));
    EXPECT_TRUE(m.Contains(31));
    EXPECT_FALSE(m.Contains(4));
    EXPECT_FALSE(m.Contains(-1));
    EXPECT_FALSE(m.Contains(32));
    EXPECT_EQ(LayerMask::FromLayers({40}).value, 0);
}

}  // namespace
}  // namespace engine
