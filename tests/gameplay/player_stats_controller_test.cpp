#include "gameplay/player_stats_controller.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/widgets/slider.h"
#include "gameplay/player_move_controller.h"
#include "gameplay/player_test_world.h"

namespace wendrimar::testing {
namespace {

// The stamina only cares whether the player sprints, so the player stands still with its
// movement blocked and the sprint button held: it sprints on the spot.
class PlayerStatsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject& sliderObject = world.app.CreateGameObject("Run Power Slider");
        slider = engine::Ref<engine::Slider>(sliderObject.AddComponent<engine::Slider>());
        world.stats()._runPowerSlider = slider;
        world.controller().SetPlayerMovesBlocked(true);
        world.app.trace().SetKeepEvents(true);
    }

    int BreathsPlayed() {
        int count = 0;
        for (const auto& e : world.app.trace().EventsOfKind("sound")) {
            auto clip = e.fields.find("clip");
            if (clip != e.fields.end() && clip->second == PlayerTestWorld::kBreathClip) ++count;
        }
        return count;
    }
    PlayerStatsController& stats() { return world.stats(); }

    PlayerTestWorld world;
    engine::Ref<engine::Slider> slider;
};

TEST_F(PlayerStatsTest, SprintingFromFullEmptiesInAboutSixteenPointSevenSeconds) {
    world.Sprint(true);
    const double exhaustedAt = 75.0 / 4.5;
    world.Seconds(exhaustedAt - 0.1);
    EXPECT_TRUE(stats().CanPlayerSprint());
    EXPECT_GT(stats()._runPower, 0.0f);
    EXPECT_EQ(BreathsPlayed(), 0);
    world.Seconds(0.2);
    EXPECT_FALSE(stats().CanPlayerSprint());
    EXPECT_LT(stats()._runPower, 1.0f);  // emptied, and refilling since sprinting was refused
    EXPECT_EQ(BreathsPlayed(), 1);
    EXPECT_FALSE(world.controller().IsPlayerSprinting());
}

TEST_F(PlayerStatsTest, HeldSprintBreathesOnceAndSprintsAgainAtTen) {
    world.Sprint(true);
    world.Frames(1);
    ASSERT_TRUE(world.RunUntil([&] { return !stats().CanPlayerSprint(); }, 20.0));
    const double exhaustedAt = world.app.time().time;
    // Held on, the power refills at half the drain rate (3 a second) while sprinting is refused.
    ASSERT_TRUE(world.RunUntil([&] { return stats().CanPlayerSprint(); }, 5.0));
    EXPECT_NEAR(world.app.time().time - exhaustedAt, 10.0 / 3.0, 0.05);
    EXPECT_GE(stats()._runPower, 10.0f);
    EXPECT_LT(stats()._runPower, 10.1f);
    EXPECT_EQ(BreathsPlayed(), 1);
    // Sprinting drains the recovered ten in a second and two thirds, and only then breathes again.
    world.Seconds(1.5);
    EXPECT_EQ(BreathsPlayed(), 1);
    world.Seconds(0.3);
    EXPECT_EQ(BreathsPlayed(), 2);
}

// A pause that comes on the frame of exhaustion holds the power at 0: the breath must not play
// again on every paused frame.
TEST_F(PlayerStatsTest, APauseRightAfterExhaustionBreathesOnlyOnce) {
    world.Sprint(true);
    world.Frames(1);
    ASSERT_TRUE(world.RunUntil([&] { return !stats().CanPlayerSprint(); }, 20.0));
    ASSERT_EQ(stats()._runPower, 0.0f);
    world.app.SetTimeScale(0.0f);
    world.Seconds(1);
    EXPECT_EQ(stats()._runPower, 0.0f);
    EXPECT_EQ(BreathsPlayed(), 1);
    world.app.SetTimeScale(1.0f);
    world.Seconds(1);
    EXPECT_EQ(BreathsPlayed(), 1);
}

TEST_F(PlayerStatsTest, RefillStopsAtOneHundredAndTheSliderFollows) {
    struct Case {
        float start;
        double seconds;
        float expected;
    };
    for (Case c : {Case{40.0f, 2.0, 46.0f}, Case{97.0f, 5.0, 100.0f}, Case{100.0f, 1.0, 100.0f}}) {
        SCOPED_TRACE(::testing::Message() << "from " << c.start);
        PlayerTestWorld w;
        w.controller().SetPlayerMovesBlocked(true);
        w.stats()._runPower = 100.0f;
        w.Frames(1);  // full is what the power is when the scene starts
        w.stats()._runPower = c.start;
        w.Seconds(c.seconds);
        EXPECT_NEAR(w.stats()._runPower, c.expected, 0.01f);
    }
    world.Frames(1);
    stats()._runPower = 40.0f;
    world.Seconds(1);
    EXPECT_NEAR(slider->value(), stats()._runPower / 100.0f, 1e-6f);
}

TEST_F(PlayerStatsTest, UnlimitedRunPowerHidesTheSliderAndNeverChanges) {
    stats()._isRunPowerLimited = false;
    stats()._runPower = 50.0f;
    world.Sprint(true);
    world.Seconds(20);
    EXPECT_FALSE(slider->gameObject().activeSelf());
    EXPECT_EQ(stats()._runPower, 50.0f);
    EXPECT_TRUE(stats().CanPlayerSprint());
    EXPECT_TRUE(world.controller().IsPlayerSprinting());
}

TEST_F(PlayerStatsTest, APausedGameChangesNothing) {
    world.Frames(1);
    stats()._runPower = 60.0f;
    world.app.SetTimeScale(0.0f);
    for (bool sprint : {true, false}) {
        world.Sprint(sprint);
        world.Seconds(2);
        EXPECT_EQ(stats()._runPower, 60.0f) << (sprint ? "sprinting" : "resting");
    }
}

}  // namespace
}  // namespace wendrimar::testing
