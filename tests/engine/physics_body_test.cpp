/*
 * Runs small physics scenes for a fixed number of steps and compares positions and velocities with
 * values worked out by hand. Each scene has its own Application, so gravity and bodies never carry
 * over. The tests cover two directions of control: the simulation writes dynamic bodies back to
 * their transforms, while scripts place transforms that the next step must pick up. Forces are
 * gathered during a step and show in the velocity only once it has been simulated.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "physics_test_support.h"

namespace engine {
namespace {

using testing::kStep;
using testing::MakeBox;
using testing::MakeSphere;
using testing::RunSteps;

constexpr float kG = 9.81f;
// The expected values depend on this being the length of one RunSteps step: 50 steps make one
// second.
constexpr float kDt = 0.02f;

TEST(PhysicsBodyTest, FallsUnderGravityAndComesToRestOnAFloor) {
    Application app;
    MakeBox(app, "Floor", {0, 0, 0}, {10, 1, 10});  // top at y = 0.5
    GameObject& ball = MakeSphere(app, "Ball", {0, 3, 0}, 0.5f);
    auto& rb = ball.AddComponent<Rigidbody>();

    RunSteps(app, 1);
    EXPECT_NEAR(rb.velocity().y, -kG * kDt, 1e-5f);
    // The step updates the velocity first and moves with the new one: -9.81 * 0.02 gives -0.1962
    // m/s, and that times 0.02 gives a drop of 0.0039 m. Moving with the old velocity would leave
    // the ball at 3.
    EXPECT_NEAR(ball.transform().position().y, 3.0f - kG * kDt * kDt, 1e-5f);

    // Three seconds, where the fall of two metres takes about 0.64, so the ball has time to
    // settle. Its centre then rests at floor top 0.5 plus radius 0.5.
    RunSteps(app, 150);
    EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.02f);
    EXPECT_NEAR(rb.velocity().magnitude(), 0.0f, 0.05f);
    EXPECT_NEAR(rb.position().y, ball.transform().position().y, 1e-6f);
}

TEST(PhysicsBodyTest, ABodyWithoutGravityKeepsItsVelocity) {
    Application app;
    GameObject& ball = MakeSphere(app, "Ball", {0, 0, 0}, 0.5f);
    auto& rb = ball.AddComponent<Rigidbody>();
    rb.SetUseGravity(false);
    rb.SetVelocity({1, 2, 0});
    // One second, so the distance travelled equals the velocity: 1 along x and 2 along y.
    RunSteps(app, 50);
    EXPECT_NEAR(ball.transform().position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(ball.transform().position().y, 2.0f, 1e-4f);
    EXPECT_NEAR(rb.velocity().y, 2.0f, 1e-5f);
}

// Adds what it is given during one fixed step, and checks that the velocity it reads back
// does not yet show any of it.
class Pusher : public Component {
public:
    // Set by the test before stepping; while it is empty, FixedUpdate does nothing.
    std::function<void(Rigidbody&)> push;
    Vector3 before, after;
    void FixedUpdate() override {
        if (!push) return;
        // The pointer is used without a check, so a Rigidbody must sit on the same object.
        auto& rb = *gameObject().GetComponent<Rigidbody>();
        before = rb.velocity();
        push(rb);
        after = rb.velocity();
        // Cleared after one use, so that running more steps would not push again.
        push = nullptr;
    }
};

struct ForceCase {
    const char* name;
    ForceMode mode;
    Vector3 amount;
    float mass;
    // The difference in velocity after exactly one step, with gravity off.
    Vector3 expectedChange;
};

TEST(PhysicsBodyTest, EachForceModeChangesTheVelocityByItsRule) {
    // Force is divided by mass and scaled by the step: 10 / 2 * 0.02 = 0.1. Acceleration ignores
    // mass: 10 * 0.02 = 0.2. Impulse is divided by mass only: 6 / 3 = 2. A velocity change is
    // taken as it is: 6.
    const ForceCase cases[] = {
        {"force", ForceMode::Force, {10, 0, 0}, 2.0f, {10 / 2.0f * kDt, 0, 0}},
        {"acceleration", ForceMode::Acceleration, {10, 0, 0}, 2.0f, {10 * kDt, 0, 0}},
        {"impulse", ForceMode::Impulse, {0, 0, 6}, 3.0f, {0, 0, 2}},
        {"velocity change", ForceMode::VelocityChange, {0, 0, 6}, 3.0f, {0, 0, 6}},
    };
    for (const ForceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Application app;
        GameObject& go = MakeSphere(app, "Body", {0, 0, 0}, 0.5f);
        auto& rb = go.AddComponent<Rigidbody>();
        rb.SetUseGravity(false);
        rb.SetMass(c.mass);
        // A starting velocity other than zero shows that the change is added to it and does not
        // replace it.
        rb.SetVelocity({0, 1, 0});
        auto& pusher = go.AddComponent<Pusher>();
        pusher.push = [&](Rigidbody& body) { body.AddForce(c.amount, c.mode); };
        RunSteps(app, 1);
        EXPECT_EQ(pusher.after, pusher.before);
        Vector3 expected = Vector3{0, 1, 0} + c.expectedChange;
        EXPECT_NEAR(rb.velocity().x, expected.x, 1e-5f);
        EXPECT_NEAR(rb.velocity().y, expected.y, 1e-5f);
        EXPECT_NEAR(rb.velocity().z, expected.z, 1e-5f);
    }
}

// The player's walk and its step-up both aim the body at a velocity from the one the step
// began with; both impulses land together, and gravity acts on top.
TEST(PhysicsBodyTest, TwoImpulsesFromTheSameVelocityAreAppliedTogether) {
    Application app;
    GameObject& go = MakeSphere(app, "Player", {0, 10, 0}, 0.5f);
    auto& rb = go.AddComponent<Rigidbody>();
    rb.SetMass(70.0f);
    rb.SetVelocity({0.5f, -1.0f, 0.25f});
    const Vector3 walk{0, 0, 2.75f};
    const float stepSmooth = 0.1f;
    auto& pusher = go.AddComponent<Pusher>();
    pusher.push = [&](Rigidbody& body) {
        Vector3 v = body.velocity();
        // An impulse is divided by the mass when applied, so multiplying by it here makes the
        // velocity change exactly walk - v.
        body.AddForce((walk - v) * body.mass(), ForceMode::Impulse);
        Vector3 v2 = body.velocity();  // still the step's starting velocity
        body.AddForce((Vector3{0, stepSmooth / kDt, 0} - v2) * body.mass(), ForceMode::Impulse);
    };
    RunSteps(app, 1);
    Vector3 v0{0.5f, -1.0f, 0.25f};
    // The starting velocity is present once and subtracted twice, which leaves it subtracted once.
    // With 0.1 / 0.02 = 5 upwards, y becomes 5 + 1 - 0.1962 = 5.8038, x becomes -0.5 and z becomes
    // 2.5.
    Vector3 expected = walk + Vector3{0, stepSmooth / kDt, 0} - v0 + Vector3{0, -kG * kDt, 0};
    EXPECT_NEAR(rb.velocity().x, expected.x, 1e-4f);
    EXPECT_NEAR(rb.velocity().y, expected.y, 1e-4f);
    EXPECT_NEAR(rb.velocity().z, expected.z, 1e-4f);
}

TEST(PhysicsBodyTest, AVelocityChangeWakesABodyThatHasLongBeenResting) {
    Application app;
    MakeBox(app, "Floor", {0, 0, 0}, {10, 1, 10});
    // Placed at its resting height, so it has nothing to fall and can go to sleep early.
    GameObject& ball = MakeSphere(app, "Ball", {0, 1, 0}, 0.5f);
    auto& rb = ball.AddComponent<Rigidbody>();
    RunSteps(app, 400);  // long enough for any sleeping timer
    rb.AddForce({0, 5, 0}, ForceMode::VelocityChange);
    RunSteps(app, 5);
    // Five steps at just under 5 m/s lift the ball by about 0.44 m, to 1.44. A body that stayed
    // asleep would still be at 1.
    EXPECT_GT(ball.transform().position().y, 1.3f);
}

TEST(PhysicsBodyTest, AKinematicBodyFollowsItsTransformAndIsNotPushed) {
    Application app;
    GameObject& platform = MakeBox(app, "Platform", {0, 0, 0}, {4, 1, 4});
    auto& kinematic = platform.AddComponent<Rigidbody>();
    kinematic.SetIsKinematic(true);
    GameObject& crate = MakeBox(app, "Crate", {0, 2, 0}, {1, 1, 1});
    // The crate starts with a gap of one metre above the platform and lands on it while it is
    // rising.
    crate.AddComponent<Rigidbody>().SetMass(50.0f);

    for (int i = 1; i <= 60; ++i) {
        // The script moves the transform, not the body, by 0.01 m a step, which amounts to 0.5
        // m/s. The body has to pick up the new pose when the step runs.
        platform.transform().SetPosition({0.0f, 0.01f * static_cast<float>(i), 0.0f});
        RunSteps(app, 1);
        // Nothing the crate does moves the platform off the path its script gives it.
        ASSERT_NEAR(platform.transform().position().y, 0.01f * static_cast<float>(i), 1e-6f);
        ASSERT_NEAR(platform.transform().position().x, 0.0f, 1e-6f);
    }
    EXPECT_NEAR(kinematic.position().y, 0.6f, 1e-5f);
    // The crate rests on the raised platform: top at 0.6 + 0.5, crate centre half a metre above.
    EXPECT_NEAR(crate.transform().position().y, 1.6f, 0.03f);
}

TEST(PhysicsBodyTest, MovePositionCarriesAKinematicBodyAtTheNextStep) {
    Application app;
    GameObject& go = MakeBox(app, "Lift", {0, 0, 0}, {1, 1, 1});
    auto& rb = go.AddComponent<Rigidbody>();
    rb.SetIsKinematic(true);
    rb.MovePosition({0, 2, 0});
    rb.MoveRotation(Quaternion::Euler(0, 90, 0));
    // MovePosition and MoveRotation only set a target; the transform stays put until the step
    // carries the body there.
    EXPECT_EQ(go.transform().position(), Vector3::zero());
    RunSteps(app, 1);
    EXPECT_NEAR(go.transform().position().y, 2.0f, 1e-6f);
    EXPECT_NEAR(go.transform().eulerAngles().y, 90.0f, 1e-3f);
}

TEST(PhysicsBodyTest, ForcesOnAKinematicBodyDoNothing) {
    Application app;
    GameObject& go = MakeBox(app, "Door", {0, 0, 0}, {1, 2, 0.1f});
    auto& rb = go.AddComponent<Rigidbody>();
    rb.SetIsKinematic(true);
    rb.AddForce({0, 100, 0}, ForceMode::VelocityChange);
    RunSteps(app, 10);
    // Compared exactly: neither the push nor ten steps of default gravity may move the body at
    // all.
    EXPECT_EQ(go.transform().position(), Vector3::zero());
}

TEST(PhysicsBodyTest, AScriptMovingADynamicBodyPlacesItAndKeepsItsVelocity) {
    Application app;
    GameObject& go = MakeSphere(app, "Ball", {0, 0, 0}, 0.5f);
    auto& rb = go.AddComponent<Rigidbody>();
    rb.SetUseGravity(false);
    rb.SetVelocity({1, 0, 0});
    RunSteps(app, 1);
    // The first step had moved the ball to x = 0.02. Placing it back at 0 means the next step ends
    // at 0.02 again; 0.04 would show that the script's position was ignored.
    go.transform().SetPosition({0, 5, 0});
    go.transform().SetRotation(Quaternion::Euler(0, 45, 0));
    RunSteps(app, 1);
    EXPECT_NEAR(go.transform().position().x, 0.02f, 1e-5f);
    EXPECT_NEAR(go.transform().position().y, 5.0f, 1e-5f);
    EXPECT_NEAR(go.transform().eulerAngles().y, 45.0f, 1e-3f);
    EXPECT_NEAR(rb.velocity().x, 1.0f, 1e-5f);
}

struct LockCase {
    const char* name;
    RigidbodyConstraints constraints;
    // Whether the body is expected to move or turn noticeably along that axis, so a frozen axis is
    // false.
    bool movesX, movesY, turnsY, turnsZ;
};

TEST(PhysicsBodyTest, ConstraintsFreezeTheirAxes) {
    const LockCase cases[] = {
        {"none", RigidbodyConstraints::None, true, true, true, true},
        {"position x", RigidbodyConstraints::FreezePositionX, false, true, true, true},
        {"rotation", RigidbodyConstraints::FreezeRotation, true, true, false, false},
        {"rotation y only", RigidbodyConstraints::FreezeRotationY, true, true, false, true},
        {"all", RigidbodyConstraints::FreezeAll, false, false, false, false},
        {"combined", RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotationZ,
         true, false, true, false},
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.name);
        Application app;
        GameObject& go = MakeBox(app, "Body", {0, 0, 0}, {1, 1, 1});
        auto& rb = go.AddComponent<Rigidbody>();
        rb.SetConstraints(c.constraints);
        // Ten steps are 0.2 s, so a free body covers 0.4 m along x and, with gravity pulling,
        // about 0.18 m along y. Both are clear of the 0.1 threshold. One radian per second turns
        // it by about 11 degrees, well over the limit of 1.
        rb.SetVelocity({2, 2, 0});
        rb.SetAngularVelocity({0, 1, 1});
        RunSteps(app, 10);
        Vector3 p = go.transform().position();
        Vector3 e = go.transform().eulerAngles();
        // Euler angles may read 359 for a turn of -1 degree, so the shortest difference from zero
        // is measured instead of the raw number.
        auto turned = [](float degrees) { return std::fabs(Mathf::DeltaAngle(0, degrees)) > 1; };
        EXPECT_EQ(std::fabs(p.x) > 0.1f, c.movesX);
        EXPECT_EQ(std::fabs(p.y) > 0.1f, c.movesY);
        EXPECT_EQ(turned(e.y), c.turnsY);
        EXPECT_EQ(turned(e.z), c.turnsZ);
        EXPECT_EQ(rb.constraints(), c.constraints);
    }
}

// The player turns its body by setting the transform's rotation every frame; a body locked
// against turning keeps that rotation through its physics steps.
TEST(PhysicsBodyTest, ARotationLockedBodyKeepsTheRotationItsScriptSets) {
    Application app;
    MakeBox(app, "Floor", {0, 0, 0}, {10, 1, 10});
    GameObject& player = app.CreateGameObject("Player");
    player.transform().SetPosition({0, 1.6f, 0});
    auto& capsule = player.AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.3f);
    capsule.SetHeight(2.0f);
    auto& rb = player.AddComponent<Rigidbody>();
    rb.SetConstraints(RigidbodyConstraints::FreezeRotation);
    for (int i = 0; i < 30; ++i) {
        player.transform().SetRotation(Quaternion::Euler(0, static_cast<float>(i) * 3, 0));
        // Aims at (1, 0, 1) by adding the difference, which also cancels the fall gathered so far.
        // The player therefore sinks only 0.0039 m a step and needs about 26 of the 30 steps to
        // come down from 1.6 to 1.5.
        rb.AddForce(Vector3{1, 0, 1} - rb.velocity(), ForceMode::VelocityChange);
        RunSteps(app, 1);
        ASSERT_NEAR(player.transform().eulerAngles().y, static_cast<float>(i) * 3, 1e-3f);
        ASSERT_NEAR(player.transform().eulerAngles().x, 0.0f, 1e-3f);
    }
    // Floor top 0.5 plus half the capsule's height of 2.
    EXPECT_NEAR(player.transform().position().y, 1.5f, 0.02f);  // standing, not tipped over
}

TEST(PhysicsBodyTest, ABodyThatLeavesTheWorldLeavesItsCollidersAsStatics) {
    Application app;
    GameObject& go = MakeBox(app, "Crate", {0, 5, 0}, {1, 1, 1});
    auto& rb = go.AddComponent<Rigidbody>();
    RunSteps(app, 5);
    float y = go.transform().position().y;
    // Disabling the component takes the body out of the world, but the collider stays where the
    // fall had brought it and can still be hit by a ray. The hit then names no rigidbody.
    rb.SetEnabled(false);
    EXPECT_EQ(app.physics().bodyCount(), 0);
    RunSteps(app, 5);
    // Exact equality, since without a body nothing may move the crate.
    EXPECT_EQ(go.transform().position().y, y);
    RaycastHit hit;
    ASSERT_TRUE(app.physics().Raycast({0, 10, 0}, Vector3::down(), hit));
    EXPECT_EQ(hit.collider, go.GetComponent<Collider>());
    EXPECT_EQ(hit.rigidbody, nullptr);
}

TEST(PhysicsBodyTest, CollidersOnChildrenMoveWithTheBody) {
    Application app;
    GameObject& root = app.CreateGameObject("Cart");
    root.transform().SetPosition({0, 0, 0});
    GameObject& wheel = MakeSphere(app, "Wheel", {2, 0, 0}, 0.5f);
    // Parented before the Rigidbody is added to the root, and the wheel's collider must then
    // report that body as its own.
    wheel.transform().SetParent(&root.transform());
    auto& rb = root.AddComponent<Rigidbody>();
    rb.SetUseGravity(false);
    rb.SetVelocity({0, 0, 1});
    EXPECT_EQ(wheel.GetComponent<Collider>()->attachedRigidbody(), &rb);
    RunSteps(app, 50);
    EXPECT_NEAR(wheel.transform().position().z, 1.0f, 1e-4f);
    RaycastHit hit;
    // The ray comes down at z = 1, where the wheel should be after one second. Its radius is 0.5,
    // so a collider left behind at z = 0 would be missed.
    ASSERT_TRUE(app.physics().Raycast({2, 5, 1}, Vector3::down(), hit));
    EXPECT_EQ(hit.collider, wheel.GetComponent<Collider>());
    EXPECT_EQ(hit.rigidbody, &rb);
    // The two differ for a collider on a child: transform() gives the object with the body,
    // gameObject() the object with the collider.
    EXPECT_EQ(hit.transform(), &root.transform());
    EXPECT_EQ(hit.gameObject(), &wheel);
}

TEST(PhysicsBodyTest, GravityCanBeChanged) {
    Application app;
    EXPECT_EQ(app.physics().gravity(), (Vector3{0, -9.81f, 0}));
    app.physics().SetGravity({0, 0, 5});
    GameObject& go = MakeSphere(app, "Ball", {0, 0, 0}, 0.5f);
    auto& rb = go.AddComponent<Rigidbody>();
    RunSteps(app, 1);
    // One step at 5 gives 0.1 along z, and zero along y shows that the default pull was replaced,
    // not added to.
    EXPECT_NEAR(rb.velocity().z, 5 * kDt, 1e-5f);
    EXPECT_NEAR(rb.velocity().y, 0.0f, 1e-6f);
}

}  // namespace
}  // namespace engine
