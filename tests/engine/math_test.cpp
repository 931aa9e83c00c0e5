/*
 * Pins down the conventions of the maths types: Euler angles in degrees, the order in which
 * rotations combine, the short way round for angles, and what degenerate input such as a zero
 * direction gives. It also checks that two Random generators with one seed stay in step as long as
 * they receive the same calls.
 */
#include <gtest/gtest.h>

#include "engine/maths/quaternion.h"
#include "engine/maths/random.h"

namespace engine {
namespace {

void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST(MathTest, EulerAppliesZThenXThenY) {
    // Yaw 90 turns forward to the right; pitch 90 turns it down; roll leaves forward alone.
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::forward(), Vector3::forward());
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
    // The right-hand factor acts on a vector first, so roll comes first and yaw last, although
    // Euler takes its arguments as x, y, z.
    Quaternion composed = Quaternion::Euler(0, 30, 0) * Quaternion::Euler(20, 0, 0) *
                          Quaternion::Euler(0, 0, 10);
    EXPECT_TRUE(Quaternion::Euler(20, 30, 10) == composed);
}

TEST(MathTest, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vector3 in, out;
    };
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}},     {{-10, 0, 0}, {350, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},       {{0, 450, 0}, {0, 90, 0}},
        {{45, 180, 0}, {45, 180, 0}},     {{0, 0, -30}, {0, 0, 330}},
    };
    for (const auto& c : cases) {
        Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        ExpectNear(e, c.out, 1e-2f);
        EXPECT_GE(e.x, 0.0f);
        EXPECT_LT(e.y, 360.0f);
    }
}

TEST(MathTest, LookRotations) {
    ExpectNear(Quaternion::LookRotation({1, 0, 0}) * Vector3::forward(), {1, 0, 0});
    Vector3 diag = Vector3(1, 1, 1).normalized();
    ExpectNear(Quaternion::LookRotation(diag) * Vector3::forward(), diag);
    ExpectNear(Quaternion::LookRotation(Vector3::zero()) * Vector3::forward(), Vector3::forward());
    // About the vertical axis only: the climb of the direction is dropped.
    Quaternion yaw = Quaternion::YawLookRotation({1, 5, 1});
    // With the 5 dropped, x and z are equal, which is a yaw of 45 degrees.
    ExpectNear(yaw.eulerAngles(), {0, 45, 0}, 1e-2f);
}

TEST(MathTest, NormalisingBelowTheThresholdGivesZero) {
    // The cut-off lies between these two lengths, and below it the result must be exactly zero.
    ExpectNear(Vector3(0.000009f, 0, 0).normalized(), Vector3::zero(), 0);
    ExpectNear(Vector3(0.00002f, 0, 0).normalized(), Vector3::right());
    ExpectNear(Vector3(3, 0, 4).normalized(), {0.6f, 0, 0.8f});
}

TEST(MathTest, InterpolationAndAngles) {
    // The factor is held to 1, so 1.5 gives 10 and not 15.
    ExpectNear(Vector3::Lerp({0, 0, 0}, {10, 0, 0}, 1.5f), {10, 0, 0});
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 350, 0), Quaternion::Euler(0, 10, 0)), 20, 1e-3);
    Quaternion half = Quaternion::Slerp(Quaternion::Euler(0, 350, 0), Quaternion::Euler(0, 10, 0), 0.5f);
    // The angle may read as just under 360 or just over 0; DeltaAngle treats both as near 0. The
    // long way round would give 180.
    EXPECT_NEAR(Mathf::DeltaAngle(0, half.eulerAngles().y), 0, 1e-2) << "the short way, through 0";
}

TEST(RandomTest, RangesAndSeeds) {
    Random a(42), b(42);
    bool sawTop = false, sawBottom = false;
    for (int i = 0; i < 2000; ++i) {
        int v = a.Range(0, 3);
        EXPECT_EQ(v, b.Range(0, 3)) << "same seed, same numbers";
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 3) << "the integer top is excluded";
        float f = a.Range(7.5f, 10.0f);
        // Drawn only to keep b level with a; without it the next integers would come from
        // different points of the sequence.
        b.Range(7.5f, 10.0f);
        EXPECT_GE(f, 7.5f);
        EXPECT_LE(f, 10.0f);
        sawTop |= v == 2;
        sawBottom |= v == 0;
    }
    EXPECT_TRUE(sawTop && sawBottom);
    // An empty range gives back its bound, even though the integer top is otherwise excluded.
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_EQ(a.Range(1.0f, 1.0f), 1.0f);
}

}  // namespace
}  // namespace engine
