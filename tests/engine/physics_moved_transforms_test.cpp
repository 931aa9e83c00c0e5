#include <gtest/gtest.h>

#include <string>

#include "physics_test_support.h"

// The world looks again only at colliders whose transforms, or an ancestor's, changed since it
// last placed them. These cases are the ways such tracking goes stale.

namespace engine {
namespace {

using testing::RunSteps;

constexpr float kInf = PhysicsWorld::kInfinity;

// A room as the hotel nests it: a root, a group under it, a box under that.
class PhysicsMovedTransformsTest : public ::testing::Test {
protected:
    void SetUp() override {
        room = &app.CreateGameObject("Room");
        group = &app.CreateGameObject("Furniture", &room->transform());
        box = &app.CreateGameObject("Box", &group->transform());
        box->transform().SetLocalPosition({0, 0.5f, 0});
        box->AddComponent<BoxCollider>().SetSize({1, 1, 1});
        RunSteps(app, 1);
    }

    // What a ray straight down at x finds, or "-".
    std::string Below(float x) {
        RaycastHit hit;
        if (!app.physics().Raycast({x, 10, 0}, {0, -1, 0}, hit, kInf)) return "-";
        return hit.collider->gameObject().name();
    }
    // The height of the top face the ray down at x meets.
    float TopAt(float x) {
        RaycastHit hit;
        return app.physics().Raycast({x, 10, 0}, {0, -1, 0}, hit, kInf) ? hit.point.y : -1.0f;
    }

    Application app;
    GameObject* room = nullptr;
    GameObject* group = nullptr;
    GameObject* box = nullptr;
};

TEST_F(PhysicsMovedTransformsTest, MovingAnAncestorMovesTheCollidersUnderIt) {
    ASSERT_EQ(Below(0), "Box");
    room->transform().SetPosition({5, 0, 0});
    RunSteps(app, 1);
    EXPECT_EQ(Below(0), "-");
    EXPECT_EQ(Below(5), "Box");

    group->transform().SetLocalScale({1, 3, 1});  // the middle of the chain
    RunSteps(app, 1);
    EXPECT_NEAR(TopAt(5), 3.0f, 1e-4f);

    room->transform().SetRotation(Quaternion::Euler(0, 0, 180));  // upside down, under y = 0
    app.physics().SyncTransforms();
    EXPECT_NEAR(TopAt(5), 0.0f, 1e-4f);
}

TEST_F(PhysicsMovedTransformsTest, ReparentingAnAncestorMovesTheCollidersUnderIt) {
    GameObject& cart = app.CreateGameObject("Cart");
    cart.transform().SetPosition({-4, 0, 0});
    RunSteps(app, 1);
    group->transform().SetParent(&cart.transform(), false);  // keeps its local place
    RunSteps(app, 1);
    EXPECT_EQ(Below(0), "-");
    EXPECT_EQ(Below(-4), "Box");
}

TEST_F(PhysicsMovedTransformsTest, AColliderMovedWhileOffIsFoundWhereItIsWhenOnAgain) {
    Collider& collider = *box->GetComponent<Collider>();
    struct Case {
        const char* name;
        GameObject* switched;  // nullptr: the collider itself is disabled
    };
    const Case cases[] = {{"collider disabled", nullptr},
                          {"object deactivated", box},
                          {"room deactivated", room}};
    auto turn = [&](const Case& c, bool on) {
        if (c.switched == nullptr)
            collider.SetEnabled(on);
        else
            c.switched->SetActive(on);
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        turn(c, false);
        RunSteps(app, 1);
        x += 3;
        room->transform().SetPosition({x, 0, 0});
        RunSteps(app, 2);
        turn(c, true);
        EXPECT_EQ(Below(x), "Box");
        RunSteps(app, 1);
        EXPECT_EQ(Below(x), "Box");
        EXPECT_EQ(Below(x - 3), "-");
    }
}

TEST_F(PhysicsMovedTransformsTest, TwoChangesInAFrameLeaveTheColliderAtTheLast) {
    // Away and back again before the step: where it was.
    room->transform().SetPosition({7, 0, 0});
    room->transform().SetPosition({0, 0, 0});
    RunSteps(app, 1);
    EXPECT_EQ(Below(0), "Box");
    EXPECT_EQ(Below(7), "-");
    // Two moves, the second on the box itself.
    room->transform().SetPosition({7, 0, 0});
    box->transform().SetLocalPosition({2, 0.5f, 0});
    RunSteps(app, 1);
    EXPECT_EQ(Below(9), "Box");
    EXPECT_EQ(Below(7), "-");
    // Moved, then synced, then moved again in the same frame.
    room->transform().SetPosition({0, 0, 0});
    app.physics().SyncTransforms();
    EXPECT_EQ(Below(2), "Box");
    room->transform().SetPosition({-6, 0, 0});
    RunSteps(app, 1);
    EXPECT_EQ(Below(-4), "Box");
    EXPECT_EQ(Below(2), "-");
}

TEST_F(PhysicsMovedTransformsTest, AColliderAddedMidFrameUnderAMovedParentIsWhereItsParentIs) {
    GameObject& shelf = app.CreateGameObject("Shelf", &group->transform());
    shelf.transform().SetLocalPosition({0, 0.5f, 3});
    shelf.AddComponent<BoxCollider>().SetSize({1, 1, 1});
    room->transform().SetPosition({4, 0, 0});  // after it joined, before the step
    RunSteps(app, 1);
    RaycastHit hit;
    ASSERT_TRUE(app.physics().Raycast({4, 10, 3}, {0, -1, 0}, hit, kInf));
    EXPECT_EQ(hit.collider->gameObject().name(), "Shelf");
    EXPECT_FALSE(app.physics().Raycast({0, 10, 3}, {0, -1, 0}, hit, kInf));
}

TEST(TransformPoseVersionTest, MovesOnForEveryRealChangeAtOrAboveATransform) {
    Application app;
    Transform& parent = app.CreateGameObject("Parent").transform();
    Transform& child = app.CreateGameObject("Child", &parent).transform();
    Transform& other = app.CreateGameObject("Other").transform();
    std::uint64_t seen = child.poseVersion();
    auto changed = [&] {
        bool moved = child.poseVersion() != seen;
        seen = child.poseVersion();
        return moved;
    };
    parent.SetLocalPosition({1, 0, 0});
    EXPECT_TRUE(changed());
    parent.SetLocalPosition({1, 0, 0});  // the same value again
    EXPECT_FALSE(changed());
    parent.SetLocalPosition({1, -0.0f, 0});  // a zero that changed its sign
    EXPECT_TRUE(changed());
    parent.SetLocalRotation(Quaternion::Euler(0, 30, 0));
    EXPECT_TRUE(changed());
    parent.SetLocalScale({2, 2, 2});
    EXPECT_TRUE(changed());
    child.SetPosition(child.position() + Vector3{0, 1, 0});
    EXPECT_TRUE(changed());
    other.SetLocalPosition({3, 0, 0});  // not on the chain
    EXPECT_FALSE(changed());
    child.SetParent(&other, false);
    EXPECT_TRUE(changed());
    parent.SetLocalPosition({9, 0, 0});  // no longer on the chain
    EXPECT_FALSE(changed());
}

}  // namespace
}  // namespace engine
