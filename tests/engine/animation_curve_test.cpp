/*
 * Samples AnimationCurve objects with Evaluate and compares the results with key values or with
 * numbers worked out apart from the curve code. Curves come from key lists, from the Linear,
 * EaseInOut and Constant helpers, or from AddKey calls on an empty curve. A key reads as time,
 * value, in tangent, out tangent. Each test builds its own curves, so no state passes between
 * tests.
 */
#include "engine/time/animation_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

TEST(AnimationCurveTest, HitsItsKeysAndClampsOutsideThem) {
    AnimationCurve curve({{0.25f, 2.0f, 0, 3}, {0.75f, -1.0f, 5, 0}, {0.5f, 4.0f, -2, 1}});
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys()[1].time, 0.5f);  // sorted on the way in
    // The first three times sit on keys. The others lie before 0.25 or after 0.75 and must give
    // the value of the nearest end key, with no extrapolation.
    const struct {
        float time;
        float value;
    } cases[] = {{0.25f, 2.0f}, {0.5f, 4.0f},  {0.75f, -1.0f}, {-3.0f, 2.0f},
                 {0.0f, 2.0f},  {1.0f, -1.0f}, {9.0f, -1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.value);
    }
}

TEST(AnimationCurveTest, HermiteSegmentUsesBothTangentsScaledByTheSpan) {
    // From (1, 2) leaving with slope 4 to (3, 0) arriving with slope -1: the cubic Hermite
    // through them, evaluated by hand at the quarter, half and three quarters of the segment.
    AnimationCurve curve({{1, 2, 0, 4}, {3, 0, -1, 0}});
    // Tangents are slopes per unit of time, so h10 and h11 are multiplied by the span of 2. At s =
    // 0.5 the terms are 1 + 1 + 0 + 0.25 = 2.25.
    auto hermite = [](float s) {
        float dt = 2.0f;
        float h00 = 2 * s * s * s - 3 * s * s + 1, h10 = s * s * s - 2 * s * s + s;
        float h01 = -2 * s * s * s + 3 * s * s, h11 = s * s * s - s * s;
        return h00 * 2 + h10 * dt * 4 + h01 * 0 + h11 * dt * -1;
    };
    for (float s : {0.25f, 0.5f, 0.75f}) {
        SCOPED_TRACE(s);
        EXPECT_NEAR(curve.Evaluate(1 + 2 * s), hermite(s), 1e-5f);
    }
    // Slope at the start is the out tangent.
    EXPECT_NEAR((curve.Evaluate(1.001f) - curve.Evaluate(1.0f)) / 0.001f, 4.0f, 0.02f);
}

TEST(AnimationCurveTest, HelpersMakeLinesEasesAndConstants) {
    AnimationCurve line = AnimationCurve::Linear(0, 1, 2, 5);
    for (float t : {0.0f, 0.3f, 1.0f, 1.7f, 2.0f}) EXPECT_NEAR(line.Evaluate(t), 1 + 2 * t, 1e-5f);

    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6f);
    // With flat tangents the segment is 3s² - 2s³, here 0.1875 - 0.03125.
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6f);  // smoothstep
    EXPECT_LT(ease.Evaluate(0.01f), 0.01f);              // flat start

    AnimationCurve flat = AnimationCurve::Constant(0, 1, 0.7f);
    for (float t : {-1.0f, 0.0f, 0.4f, 1.0f, 3.0f}) EXPECT_FLOAT_EQ(flat.Evaluate(t), 0.7f);

    // Two ends at the same time leave no span to divide by, so a single key with the first value
    // remains and the 9 is dropped.
    EXPECT_EQ(AnimationCurve::Linear(1, 3, 1, 9).length(), 1);
    EXPECT_EQ(AnimationCurve::Linear(1, 3, 1, 9).Evaluate(5), 3.0f);
}

TEST(AnimationCurveTest, EmptySingleAndSteppedCurves) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    AnimationCurve single({{0.3f, 7.0f, 0, 0}});
    EXPECT_EQ(single.Evaluate(-1), 7.0f);
    EXPECT_EQ(single.Evaluate(2), 7.0f);

    const float inf = std::numeric_limits<float>::infinity();
    // An infinite tangent marks a step: the left value holds until the next key's time is reached.
    // Fed into the cubic, it would not give a finite result.
    AnimationCurve step({{0, 1, 0, inf}, {1, 3, 0, 0}});
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 3.0f);
    // NaN compares false with every key time, yet it must still yield the first key's value.
    EXPECT_EQ(step.Evaluate(std::nanf("")), 1.0f);
}

TEST(AnimationCurveTest, AddKeyKeepsOrderAndRefusesATakenTime) {
    AnimationCurve curve;
    // AddKey returns the index the key lands on, so time 0 also gets index 0 because it goes in
    // front of time 1.
    EXPECT_EQ(curve.AddKey(1.0f, 10.0f), 0);
    EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(curve.AddKey(0.5f, 5.0f), 1);
    // A taken time returns -1 and keeps the old value, 5 and not 99.
    EXPECT_EQ(curve.AddKey(0.5f, 99.0f), -1);
    EXPECT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.Evaluate(0.5f), 5.0f);
    curve.RemoveKey(1);
    // An index past the end is ignored.
    curve.RemoveKey(7);
    EXPECT_EQ(curve.length(), 2);
}

TEST(AnimationCurveTest, HeadBobCycleSampledOverZeroToOne) {
    // The shape the player's camera bob uses: up, down and back within one cycle.
    AnimationCurve bob(
        {{0, 0, 0, 0}, {0.25f, 1, 0, 0}, {0.5f, 0, 0, 0}, {0.75f, -1, 0, 0}, {1, 0, 0, 0}});
    EXPECT_EQ(bob.Evaluate(0.0f), 0.0f);
    EXPECT_EQ(bob.Evaluate(0.25f), 1.0f);
    EXPECT_EQ(bob.Evaluate(0.75f), -1.0f);
    EXPECT_EQ(bob.Evaluate(1.0f), 0.0f);
    // Halfway up the first rise, and below, halfway down to the trough.
    EXPECT_GT(bob.Evaluate(0.125f), 0.0f);
    EXPECT_LT(bob.Evaluate(0.625f), 0.0f);
}

}  // namespace
}  // namespace engine
