/*
 * Tests when tweens start, how far each frame moves them and when they end. Progress is the
 * elapsed share of the duration, and the ease turns that share into a position between start and
 * end value. The tests run counted frames and compare with values worked out by hand, with
 * tolerances on the way and mostly exact equality at the end, since a finished tween must stand on
 * its target. Delays, time scale and the creation frame are the cases where a frame adds less or
 * nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/application.h"
#include "engine/time/tween_manager.h"
#include "support/frames.h"

namespace engine {
namespace {

constexpr double kFrame = 0.1;

class TweenTimingTest : public ::testing::Test {
protected:
    Transform& NewTransform(const std::string& name = "Mover") {
        return app_.CreateGameObject(name).transform();
    }
    void Frames(int count, double delta = kFrame) {
        wendrimar::testing::RunFrames(app_, count, delta);
    }

    Application app_;
};

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

TEST(EaseTest, KnownValuesAndExactEnds) {
    // Worked by formula: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, InOutQuad at 0.25 is 2 * 0.25 *
    // 0.25 = 0.125, and InOutSine at 0.25 is (1 - cos(pi / 4)) / 2 = 0.1464.
    const EaseCase cases[] = {
        {Ease::Linear, 0.5f, 0.5f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InOutSine, 0.25f, 0.14644661f},
        {Ease::OutSine, 0.5f, 0.70710678f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EasedValue(c.ease, c.t), c.expected, 1e-6f);
    }
    // A finished tween must land on its end value, whatever the ease.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBack); ++e) {
        SCOPED_TRACE(e);
        // Exact here, where the table above allows 1e-6. The loop ends at InOutBack, so an ease
        // placed after it in the enum would go unchecked.
        EXPECT_EQ(EasedValue(static_cast<Ease>(e), 0.0f), 0.0f);
        EXPECT_EQ(EasedValue(static_cast<Ease>(e), 1.0f), 1.0f);
    }
}

TEST_F(TweenTimingTest, ProgressFollowsTheEaseOverTheDuration) {
    struct Case {
        Ease ease;
        int frames;  // of 0.1 s into a 1 s move from 0 to 10
        float expectedX;
    };
    // Ten times the eased share: InQuad after 5 frames is 0.5 * 0.5 * 10 = 2.5 and OutCubic is (1
    // - 0.125) * 10 = 8.75. The 12-frame case runs past the end and must stay at 10.
    const Case cases[] = {
        {Ease::Linear, 5, 5.0f},   {Ease::Linear, 2, 2.0f},    {Ease::OutQuad, 5, 7.5f},
        {Ease::InQuad, 5, 2.5f},   {Ease::InOutQuad, 5, 5.0f}, {Ease::OutCubic, 5, 8.75f},
        {Ease::Linear, 10, 10.0f}, {Ease::OutQuad, 12, 10.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.ease)) + " after " +
                     std::to_string(c.frames));
        Transform& t = NewTransform();
        app_.tweens().DOMoveX(t, 10.0f, 1.0f).SetEase(c.ease);
        Frames(c.frames);
        EXPECT_NEAR(t.position().x, c.expectedX, 1e-4f);
    }
}

TEST_F(TweenTimingTest, DefaultEaseIsOutQuad) {
    Transform& t = NewTransform();
    app_.tweens().DOMove(t, {0, 0, 4}, 1.0f);
    Frames(5);
    // OutQuad at half time is 0.75, and 0.75 of 4 is 3; a linear default would give 2.
    EXPECT_NEAR(t.position().z, 3.0f, 1e-4f);
}

TEST_F(TweenTimingTest, CompletesExactlyOnceOnTheFinalValueAfterStartAndUpdates) {
    Transform& t = NewTransform();
    t.SetPosition({0.1f, 0.2f, 0.3f});
    std::vector<std::string> calls;
    Vector3 atComplete;
    app_.tweens()
        .DOMove(t, {1.7f, -2.3f, 0.9f}, 0.35f)
        .SetEase(Ease::InOutSine)
        .OnStart([&] { calls.push_back("start"); })
        .OnUpdate([&] { calls.push_back("update"); })
        .OnComplete([&] {
            calls.push_back("complete");
            atComplete = t.position();
        });
    Frames(10);
    // Stops the test here if calls are missing, as calls[1] below would read past the end.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls.front(), "start");
    EXPECT_EQ(calls[1], "update");
    EXPECT_EQ(calls.back(), "complete");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "complete"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "start"), 1);
    // 0.35 s at 0.1 s a frame: four steps, the last one on the end value.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "update"), 4);
    // End values such as 1.7 have no exact float, so start plus difference could round to a
    // neighbour; equality asks for the end value itself.
    EXPECT_EQ(atComplete, (Vector3{1.7f, -2.3f, 0.9f}));
    EXPECT_EQ(t.position(), (Vector3{1.7f, -2.3f, 0.9f}));
    EXPECT_EQ(app_.tweens().ActiveCount(), 0u);
}

// The creation frame adds nothing; the tween starts in the next pass that gives it time, and
// takes its start value from the target then, not when it was made.
class Mover : public Component {
public:
    Tween tween;
    std::int64_t startFrame = 0;
    void Update() override {
        if (App().time().frameCount != 2) return;
        tween =
            App().tweens().DOMoveX(transform(), 10.0f, 1.0f).SetEase(Ease::Linear).OnStart([this] {
                startFrame = App().time().frameCount;
            });
        // Moved after the tween was made, in the same frame: this is where it starts from.
        transform().SetPosition({5.0f, 0, 0});
    }
};

TEST_F(TweenTimingTest, CreationFrameAddsNothingAndStartValuesAreCapturedAtStart) {
    auto& mover = app_.CreateGameObject("Mover").AddComponent<Mover>();
    Frames(2);
    ASSERT_TRUE(mover.tween.IsActive());
    // The tween pass of frame 2 came after the creation and still left it untouched: no start
    // callback, no elapsed time, x as set by Update.
    EXPECT_EQ(mover.startFrame, 0);
    EXPECT_EQ(mover.transform().position().x, 5.0f);
    EXPECT_EQ(mover.tween.ElapsedPercentage(), 0.0f);
    Frames(1);
    EXPECT_EQ(mover.startFrame, 3);
    EXPECT_NEAR(mover.tween.ElapsedPercentage(), 0.1f, 1e-6f);
    // From 5 to 10, a tenth of the way is 5.5; a start value taken at creation would give 1.
    EXPECT_NEAR(mover.transform().position().x, 5.5f, 1e-4f);
    Frames(8);
    EXPECT_TRUE(mover.tween.IsActive());
    Frames(1);  // ten frames after the creation frame
    EXPECT_FALSE(mover.tween.IsActive());
    EXPECT_EQ(mover.transform().position().x, 10.0f);
}

TEST_F(TweenTimingTest, GameTimeTweenStandsStillAtTimeScaleZeroAndRealTimeRuns) {
    Transform& game = NewTransform("Game");
    Transform& real = NewTransform("Real");
    int gameUpdates = 0;
    bool gameStarted = false;
    app_.tweens()
        .DOMoveX(game, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .OnStart([&] { gameStarted = true; })
        .OnUpdate([&] { ++gameUpdates; });
    app_.tweens().DOMoveX(real, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    app_.SetTimeScale(0.0f);
    Frames(5);
    EXPECT_FALSE(gameStarted);
    EXPECT_EQ(gameUpdates, 0);
    EXPECT_EQ(game.position().x, 0.0f);
    EXPECT_NEAR(real.position().x, 0.5f, 1e-4f);
    app_.SetTimeScale(0.5f);
    Frames(2);
    // Two frames at half speed add 2 * 0.05 s to the game tween and 2 * 0.1 s to the real one,
    // which stood at 0.5. Nine frames at full speed then bring the game tween to 1 s, while the
    // real one ends earlier.
    EXPECT_NEAR(game.position().x, 0.1f, 1e-4f);
    EXPECT_NEAR(real.position().x, 0.7f, 1e-4f);
    app_.SetTimeScale(1.0f);
    Frames(9);
    EXPECT_EQ(game.position().x, 1.0f);
    EXPECT_EQ(real.position().x, 1.0f);
}

TEST_F(TweenTimingTest, DelayPostponesTheStartAndDoesNotCountInThePercentage) {
    Transform& t = NewTransform();
    bool started = false;
    Tween tween =
        app_.tweens().DOMoveX(t, 2.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] {
            started = true;
        });
    Frames(4);
    EXPECT_FALSE(started);
    EXPECT_EQ(t.position().x, 0.0f);
    Frames(1);
    // The fifth frame uses up the 0.5 s delay: the start callback runs with no time left for the
    // move, so the percentage is still 0.
    EXPECT_TRUE(started);
    EXPECT_EQ(tween.ElapsedPercentage(), 0.0f);
    Frames(5);
    EXPECT_NEAR(tween.ElapsedPercentage(), 0.5f, 1e-5f);
    EXPECT_NEAR(t.position().x, 1.0f, 1e-4f);
}

TEST_F(TweenTimingTest, ZeroDurationCompletesOnItsFirstStep) {
    Transform& t = NewTransform();
    int completes = 0;
    app_.tweens().DOMoveY(t, 3.0f, 0.0f).OnComplete([&] { ++completes; });
    Frames(1);
    EXPECT_EQ(t.position().y, 3.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTimingTest, DelayedCallRunsOnRealTimeByDefault) {
    int calls = 0;
    app_.tweens().DelayedCall(0.3f, [&] { ++calls; });
    int gameCalls = 0;
    // The last argument selects real time; false puts this call on game time, which stands still
    // during the first three frames.
    app_.tweens().DelayedCall(
        0.3f, [&] { ++gameCalls; }, false);
    app_.SetTimeScale(0.0f);
    Frames(2);
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(gameCalls, 0);
    app_.SetTimeScale(1.0f);
    Frames(3);
    EXPECT_EQ(gameCalls, 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTimingTest, FrameDeltasThatSumToTheDurationEndItOnTheLastOfThem) {
    // Sums of frame deltas drift a hair either side of the duration; that must not cost a frame.
    const struct {
        double delta;
        int frames;
    } cases[] = {{0.1, 10}, {0.02, 50}, {1.0 / 60.0, 60}, {1.0 / 30.0, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delta);
        Transform& t = NewTransform();
        Tween tween = app_.tweens().DOMoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear);
        // One frame short the tween must still be active and the next must end it. Ten doubles of
        // 0.1, for example, add up to slightly less than 1, which a bare comparison would take for
        // unfinished.
        Frames(c.frames - 1, c.delta);
        EXPECT_TRUE(tween.IsActive());
        Frames(1, c.delta);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(t.position().x, 1.0f);
    }
}

}  // namespace
}  // namespace engine
