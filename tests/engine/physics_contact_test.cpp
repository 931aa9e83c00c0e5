/*
 * Lets bodies meet and reads what each side was told, through a PhysicsJournal that keeps a line
 * and the collision data for each callback. Both partners of a contact get their own view of it,
 * with the other's collider and with normal and relative velocity reversed. At least one partner
 * has to be a dynamic body for a contact to be reported.
 */
#include <gtest/gtest.h>

#include "physics_test_support.h"

namespace engine {
namespace {

using testing::MakeBox;
using testing::MakeSphere;
using testing::PhysicsJournal;
using testing::RunSteps;

TEST(PhysicsContactTest, ABodyLandingOnTheFloorEntersOnceOnBothSides) {
    Application app;
    GameObject& floor = MakeBox(app, "Floor", {0, 0, 0}, {10, 1, 10});
    auto& floorJournal = floor.AddComponent<PhysicsJournal>();
    GameObject& ball = MakeSphere(app, "Ball", {0, 2, 0}, 0.5f);
    auto& rb = ball.AddComponent<Rigidbody>();
    auto& ballJournal = ball.AddComponent<PhysicsJournal>();

    // Two seconds, though the landing comes after about 0.45. The ball then lies on the floor for
    // the rest of the run, and the single line on each side shows that lasting contact is not
    // reported as a new entry.
    RunSteps(app, 100);
    EXPECT_EQ(ballJournal.lines, std::vector<std::string>{"Collision:Floor"});
    EXPECT_EQ(floorJournal.lines, std::vector<std::string>{"Collision:Ball"});

    const Collision& onBall = ballJournal.collisions.front();
    EXPECT_EQ(onBall.collider, floor.GetComponent<Collider>());
    // The floor is a bare collider without a body, so the ball's view has no rigidbody, while the
    // floor's view below names the ball's.
    EXPECT_EQ(onBall.rigidbody, nullptr);
    EXPECT_EQ(onBall.gameObject(), &floor);
    EXPECT_EQ(onBall.transform(), &floor.transform());
    // Stops the test before GetContact(0) is called on an empty list.
    ASSERT_GT(onBall.contactCount(), 0);
    EXPECT_NEAR(onBall.GetContact(0).normal.y, 1.0f, 1e-3f);  // from the floor towards the ball
    EXPECT_NEAR(onBall.GetContact(0).point.y, 0.5f, 0.05f);   // a step may end a little inside
    EXPECT_EQ(onBall.GetContact(0).thisCollider, ball.GetComponent<Collider>());
    // Falling one metre: about 4.4 m/s when it lands.
    EXPECT_NEAR(onBall.relativeVelocity.y, 4.4f, 0.3f);
    EXPECT_GT(onBall.impulse.y, 0.0f);

    const Collision& onFloor = floorJournal.collisions.front();
    EXPECT_EQ(onFloor.rigidbody, &rb);
    // The same contact seen from the floor: the normal points away from the ball, and the relative
    // velocity changes sign with it.
    EXPECT_NEAR(onFloor.GetContact(0).normal.y, -1.0f, 1e-3f);
    EXPECT_NEAR(onFloor.relativeVelocity.y, -4.4f, 0.3f);
}

TEST(PhysicsContactTest, StaticAndKinematicCollidersNeverMakeContacts) {
    Application app;
    GameObject& a = MakeBox(app, "A", {0, 0, 0}, {2, 2, 2});
    auto& aJournal = a.AddComponent<PhysicsJournal>();
    GameObject& b = MakeBox(app, "B", {3, 0, 0}, {2, 2, 2});
    auto& bJournal = b.AddComponent<PhysicsJournal>();
    GameObject& k = MakeBox(app, "K", {0, 3, 0}, {2, 2, 2});
    k.AddComponent<Rigidbody>().SetIsKinematic(true);
    auto& kJournal = k.AddComponent<PhysicsJournal>();
    // B and K slide from 3 to 0.1 and overlap A once they are closer than 2, since the boxes are 2
    // wide. The overlap is deep, so empty journals mean that these pairs are ignored, not that
    // they never met.
    for (int i = 0; i < 30; ++i) {
        b.transform().SetPosition({3.0f - 0.1f * static_cast<float>(i), 0, 0});
        k.transform().SetPosition({0, 3.0f - 0.1f * static_cast<float>(i), 0});
        RunSteps(app, 1);
    }
    EXPECT_TRUE(aJournal.lines.empty());
    EXPECT_TRUE(bJournal.lines.empty());
    EXPECT_TRUE(kJournal.lines.empty());
}

TEST(PhysicsContactTest, AKinematicBodyHittingADynamicOneMakesAContact) {
    Application app;
    GameObject& ram = MakeBox(app, "Ram", {-3, 0, 0}, {1, 1, 1});
    auto& ramBody = ram.AddComponent<Rigidbody>();
    ramBody.SetIsKinematic(true);
    auto& ramJournal = ram.AddComponent<PhysicsJournal>();
    GameObject& ball = MakeSphere(app, "Ball", {0, 0, 0}, 0.5f);
    ball.AddComponent<Rigidbody>().SetUseGravity(false);
    // The ram travels from -3 to 1 at 0.1 m a step and reaches the ball at about step 20, when its
    // centre is at -1. The remaining steps push the ball ahead of it.
    for (int i = 1; i <= 40; ++i) {
        ramBody.MovePosition({-3.0f + 0.1f * static_cast<float>(i), 0, 0});
        RunSteps(app, 1);
    }
    EXPECT_EQ(ramJournal.lines, std::vector<std::string>{"Collision:Ball"});
    EXPECT_GT(ball.transform().position().x, 0.5f);  // pushed along
}

TEST(PhysicsContactTest, TheTouchingColliderOfABodyWithSeveralIsNamed) {
    Application app;
    GameObject& floor = MakeBox(app, "Floor", {0, 0, 0}, {10, 1, 10});
    auto& floorJournal = floor.AddComponent<PhysicsJournal>();
    GameObject& cart = MakeBox(app, "Cart", {0, 3, 0}, {1, 0.2f, 1});
    GameObject& wheel = MakeSphere(app, "Wheel", {0, 2, 0}, 0.3f);
    wheel.transform().SetParent(&cart.transform());
    // The cart stands on a single sphere. Without the lock it could tip over, and its own box
    // might touch the floor and add a second contact.
    cart.AddComponent<Rigidbody>().SetConstraints(RigidbodyConstraints::FreezeRotation);
    auto& cartJournal = cart.AddComponent<PhysicsJournal>();
    auto& wheelJournal = wheel.AddComponent<PhysicsJournal>();
    RunSteps(app, 100);
    EXPECT_EQ(floorJournal.lines, std::vector<std::string>{"Collision:Wheel"});
    // The body's object hears it for its child collider, and so does the child.
    EXPECT_EQ(cartJournal.lines, std::vector<std::string>{"Collision:Floor"});
    EXPECT_EQ(wheelJournal.lines, std::vector<std::string>{"Collision:Floor"});
    // The floor's line names the wheel, whose collider touched, but transform() leads to the cart
    // that carries the body.
    EXPECT_EQ(floorJournal.collisions.front().transform(), &cart.transform());
    // Floor top 0.5 plus the wheel's radius of 0.3; the cart's box stays a metre higher.
    EXPECT_NEAR(wheel.transform().position().y, 0.8f, 0.02f);
}

}  // namespace
}  // namespace engine
