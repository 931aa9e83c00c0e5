/*
 * Tests what tweens write to transforms, audio sources and plain floats: moves, turns, look-ats,
 * jumps, scales, fades and values passed to functions. The tests set a start pose, create one or
 * more tweens, run frames of 0.05 s, so 20 to the second, and compare the result on the way or at
 * the end. Angles that may wrap are compared through AngleGap, because the same rotation can read
 * back as 0 or 360. Tweens on one transform must share it: each writes its own part and leaves the
 * rest alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/objects/application.h"
#include "engine/time/animation_curve.h"
#include "engine/time/tween_manager.h"
#include "support/frames.h"

namespace engine {
namespace {

constexpr double kFrame = 0.05;

// How far apart two angles in degrees are, the short way round.
float AngleGap(float a, float b) {
    // The signed difference is wrapped first, so 350 and 10 are 20 apart, not 340.
    return std::fabs(Mathf::DeltaAngle(a, b));
}

class TweenTransformTest : public ::testing::Test {
protected:
    Transform& NewTransform(const std::string& name = "Mover") {
        return app_.CreateGameObject(name).transform();
    }
    void Frames(int count) {
        wendrimar::testing::RunFrames(app_, count, kFrame);
    }

    Application app_;
};

TEST_F(TweenTransformTest, MoveAndRotateTogetherOnOneTransform) {
    Transform& t = NewTransform();
    int completes = 0;
    app_.tweens().DOMove(t, {2, 0, 4}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    app_.tweens().DORotate(t, {0, 90, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        ++completes;
    });
    Frames(5);
    // At 0.25 s the 1 s move is a quarter done and the 0.5 s turn half done: x is 0.5 and yaw 45.
    EXPECT_NEAR(t.position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(t.eulerAngles().y, 45.0f, 1e-3f);
    Frames(15);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(t.position(), (Vector3{2, 0, 4}));
    EXPECT_NEAR(t.eulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(TweenTransformTest, SingleAxisMovesLeaveTheOtherAxesToOthers) {
    Transform& t = NewTransform();
    app_.tweens().DOMoveX(t, 10.0f, 1.0f).SetEase(Ease::Linear);
    app_.tweens().DOMoveY(t, -4.0f, 0.5f).SetEase(Ease::Linear);
    Frames(10);
    // If either tween wrote back a whole position from its own start, it would overwrite the
    // other's axis. Y ends here at 0.5 s, and X then goes on without disturbing it.
    EXPECT_NEAR(t.position().x, 5.0f, 1e-4f);
    EXPECT_EQ(t.position().y, -4.0f);
    Frames(10);
    EXPECT_EQ(t.position(), (Vector3{10, -4, 0}));
}

TEST_F(TweenTransformTest, LocalMovesAreRelativeToTheParent) {
    Transform& parent = NewTransform("Parent");
    parent.SetPosition({10, 0, 0});
    Transform& child = app_.CreateGameObject("Child", &parent).transform();
    app_.tweens().DOLocalMoveY(child, 1.65f, 0.5f);
    Frames(10);
    EXPECT_EQ(child.localPosition(), (Vector3{0, 1.65f, 0}));
    EXPECT_NEAR(child.position().x, 10.0f, 1e-5f);
}

TEST_F(TweenTransformTest, RotationTakesTheShortestWayPerAxis) {
    struct Case {
        float from;
        float to;
        RotateMode mode;
        float halfway;
    };
    // Fast turns by the wrapped difference: 0 to 270 is -90, so halfway is -45, read as 315.
    // FastBeyond360 takes the numbers as they are: 350 to 10 is -340, so halfway is 350 - 170 =
    // 180, and 0 to 720 is two full turns with 360, read as 0, in the middle.
    const Case cases[] = {
        {350, 10, RotateMode::Fast, 0},
        {10, 350, RotateMode::Fast, 0},
        {0, 270, RotateMode::Fast, 315},
        {90, 0, RotateMode::Fast, 45},
        {350, 10, RotateMode::FastBeyond360, 180},
        {0, 720, RotateMode::FastBeyond360, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        Transform& t = NewTransform();
        t.SetLocalEulerAngles({0, c.from, 0});
        float farthest = 0.0f;  // how far from the start the turn ever got
        app_.tweens()
            .DOLocalRotate(t, {0, c.to, 0}, 1.0f, c.mode)
            .SetEase(Ease::Linear)
            .OnUpdate(
                [&] { farthest = std::max(farthest, AngleGap(t.localEulerAngles().y, c.from)); });
        Frames(10);
        EXPECT_LT(AngleGap(t.localEulerAngles().y, c.halfway), 1e-2f);
        Frames(10);
        EXPECT_LT(AngleGap(t.localEulerAngles().y, c.to), 1e-3f);
        if (c.mode == RotateMode::Fast) {
            // The short way never gets farther from the start than the end is: 20 degrees for 350
            // to 10, where the long way would pass 180. FastBeyond360 is left out, as it may go
            // the long way.
            EXPECT_LE(farthest, AngleGap(c.from, c.to) + 1e-3f) << "went the long way";
        }
    }
}

TEST_F(TweenTransformTest, WorldRotationUnderATurnedParent) {
    Transform& parent = NewTransform("Parent");
    parent.SetEulerAngles({0, 90, 0});
    Transform& child = app_.CreateGameObject("Child", &parent).transform();
    app_.tweens().DORotate(child, {0, 180, 0}, 0.5f);
    Frames(10);
    EXPECT_LT(AngleGap(child.eulerAngles().y, 180.0f), 1e-3f);
    EXPECT_LT(AngleGap(child.localEulerAngles().y, 90.0f), 1e-3f);
}

TEST_F(TweenTransformTest, LookAtConstrainedToYOnlyYaws) {
    Transform& body = NewTransform("Body");
    body.SetPosition({0, 1, 0});
    float worstPitchOrRoll = 0.0f;
    // The direction is (5, 3, 5); with the height of 3 ignored, yaw is 45 and the body stays
    // upright. The callback keeps the worst tilt over the steps, so a pitch on the way shows even
    // if the end pose is level.
    app_.tweens().DOLookAt(body, {5, 4, 5}, 0.25f, AxisConstraint::Y).OnUpdate([&] {
        Vector3 e = body.eulerAngles();
        worstPitchOrRoll = std::max({worstPitchOrRoll, AngleGap(e.x, 0), AngleGap(e.z, 0)});
    });
    Frames(6);
    EXPECT_LT(worstPitchOrRoll, 1e-3f);
    EXPECT_LT(AngleGap(body.eulerAngles().y, 45.0f), 1e-3f);
}

TEST_F(TweenTransformTest, LookAtWithoutConstraintFacesThePoint) {
    Transform& camera = NewTransform("Camera");
    camera.SetPosition({1, 2, 3});
    Vector3 point{4, 0, -2};
    app_.tweens().DOLookAt(camera, point, 0.5f);
    Frames(10);
    Vector3 toPoint = (point - camera.position()).normalized();
    EXPECT_LT(Vector3::Angle(camera.forward(), toPoint), 0.05f);

    // Standing on the point: no direction, so the rotation stays.
    camera.SetEulerAngles({0, 30, 0});
    app_.tweens().DOLookAt(camera, camera.position(), 0.5f);
    Frames(10);
    EXPECT_LT(AngleGap(camera.eulerAngles().y, 30.0f), 1e-3f);
}

TEST_F(TweenTransformTest, LookAtTakesTheDirectionWhenItStarts) {
    Transform& t = NewTransform();
    // From the origin the point lies at yaw 90. After the move below it lies at yaw 270, so the
    // final check tells which position the tween used.
    app_.tweens().DOLookAt(t, {10, 0, 0}, 0.5f, AxisConstraint::Y);
    t.SetPosition({20, 0, 0});  // now the point lies behind-left: -X
    Frames(10);
    EXPECT_LT(AngleGap(t.eulerAngles().y, 270.0f), 1e-3f);
}

TEST_F(TweenTransformTest, JumpLandsExactlyAndPeaksAtItsPower) {
    struct Case {
        Vector3 start;
        Vector3 end;
        float power;
        int jumps;
    };
    const Case cases[] = {
        {{0, 0, 0}, {3, 0, 4}, 1.0f, 1},
        {{1.3f, 0.7f, -2.1f}, {-0.4f, 0.7f, 5.9f}, 2.5f, 1},
        {{0, 0, 0}, {6, 0, 0}, 0.5f, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end.ToString());
        Transform& t = NewTransform();
        t.SetPosition(c.start);
        float peak = c.start.y;
        int completes = 0;
        app_.tweens()
            .DOJump(t, c.end, c.power, c.jumps, 1.0f, false)
            .SetEase(Ease::Linear)
            .OnUpdate([&] { peak = std::max(peak, t.position().y); })
            .OnComplete([&] { ++completes; });
        // 20 frames make the jump; the extra one would show a second completion. Frame 10 falls on
        // half time, the top of a single jump and of the middle one of three, so the sampled peak
        // comes within the 2 % allowed.
        Frames(21);
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(t.position(), c.end);
        EXPECT_NEAR(peak - c.start.y, c.power, 0.02f * c.power);
    }
}

TEST_F(TweenTransformTest, JumpWithTheDefaultEaseStillLandsAndSnapsWhenAsked) {
    Transform& t = NewTransform();
    t.SetPosition({0.2f, 0, 0});
    bool allWhole = true;
    // The start x of 0.2 is not whole, so the steps must round. The jump ends at frame 12 of 13,
    // one unit higher than it began.
    app_.tweens().DOJump(t, {4, 1, 0}, 1.0f, 1, 0.6f, true).OnUpdate([&] {
        Vector3 p = t.position();
        allWhole = allWhole && p.x == std::round(p.x) && p.y == std::round(p.y);
    });
    Frames(13);
    EXPECT_TRUE(allWhole);
    EXPECT_EQ(t.position(), (Vector3{4, 1, 0}));
}

TEST_F(TweenTransformTest, ScaleAndSnappedMoves) {
    Transform& t = NewTransform();
    app_.tweens().DOScale(t, 1.1f, 0.5f).SetEase(Ease::Linear);
    app_.tweens().DOLocalMoveX(t, 10.0f, 1.0f, true).SetEase(Ease::Linear);
    Frames(5);
    EXPECT_NEAR(t.localScale().x, 1.05f, 1e-5f);
    EXPECT_EQ(t.localScale().x, t.localScale().z);
    // Unrounded, x would be 2.5 here; the snapped move must show a whole number.
    EXPECT_EQ(t.localPosition().x, std::round(t.localPosition().x));
    Frames(15);
    EXPECT_EQ(t.localScale(), (Vector3{1.1f, 1.1f, 1.1f}));
    EXPECT_EQ(t.localPosition().x, 10.0f);
}

TEST_F(TweenTransformTest, CurveEaseShapesTheProgress) {
    Transform& t = NewTransform();
    // A curve that goes there in the first half and comes back in the second.
    AnimationCurve there({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    app_.tweens().DOMoveX(t, 2.0f, 1.0f).SetEase(there);
    Frames(10);
    EXPECT_NEAR(t.position().x, 2.0f, 1e-4f);
    Frames(10);
    // The curve's last value is 0, so the finished tween stands at its start, not at the end value
    // of 2: with a curve, the curve decides where it lands.
    EXPECT_NEAR(t.position().x, 0.0f, 1e-4f);
}

TEST_F(TweenTransformTest, FadeAndGenericFloatAndVirtual) {
    GameObject& go = app_.CreateGameObject("Music");
    auto& source = go.AddComponent<AudioSource>();
    source.SetVolume(0.8f);
    app_.tweens().DOFade(source, 0.0f, 0.5f).SetEase(Ease::Linear);
    float alpha = 1.0f;
    app_.tweens()
        .To([&] { return alpha; }, [&](float a) { alpha = a; }, 0.25f, 1.0f, Ref<Object>(go))
        .SetEase(Ease::Linear);
    std::vector<float> virtualValues;
    app_.tweens().DOVirtualFloat(2, 4, 0.1f, [&](float v) { virtualValues.push_back(v); });
    Frames(5);
    EXPECT_NEAR(source.volume(), 0.4f, 1e-5f);
    // A quarter of the way from 1 to 0.25: 1 - 0.75 / 4 = 0.8125. The fade, half as long, is
    // already at half of 0.8.
    EXPECT_NEAR(alpha, 0.8125f, 1e-5f);
    Frames(15);
    EXPECT_EQ(source.volume(), 0.0f);
    EXPECT_EQ(alpha, 0.25f);
    ASSERT_FALSE(virtualValues.empty());
    EXPECT_EQ(virtualValues.back(), 4.0f);
    // Both tweens on go have run out by now, so there is nothing to kill.
    EXPECT_EQ(app_.tweens().Kill(go), 0);
}

}  // namespace
}  // namespace engine
