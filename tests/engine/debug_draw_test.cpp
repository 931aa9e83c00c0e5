/*
 * Checks which debug draws are kept, how they are stamped and how long they count as shown. Each
 * test builds its own Application and uses the DebugDraw reached through it, so RunFrame is what
 * moves the frame number and game time on between draws. Results are read back through Primitives,
 * in the order drawn.
 */
#include "engine/diagnostics/debug_draw.h"

#include <gtest/gtest.h>

#include "engine/objects/application.h"

namespace engine {
namespace {

using Color = DebugDraw::Color;

TEST(DebugDrawTest, DisabledDrawsKeepNothing) {
    Application app;
    DebugDraw& draw = app.debugDraw();
    EXPECT_FALSE(draw.enabled());
    draw.DrawRay({0, 0, 0}, {0, 0, 1}, Color::green());
    draw.DrawWireSphere({1, 1, 1}, 2.0f);
    EXPECT_TRUE(draw.Primitives().empty());
}

TEST(DebugDrawTest, EnabledDrawsAreStampedWithFrameAndTime) {
    Application app;
    DebugDraw& draw = app.debugDraw();
    draw.SetEnabled(true);
    app.RunFrame(0.25);
    // The second argument is a direction, so the stored end is origin plus direction: {1, 0, 0} +
    // {0, 0, 0.2} = {1, 0, 0.2}.
    draw.DrawRay({1, 0, 0}, {0, 0, 0.2f}, Color::green());
    app.RunFrame(0.25);
    draw.DrawLine({0, 0, 0}, {3, 0, 0}, Color::red(), 1.0f);
    draw.DrawWireSphere({0, 2, 0}, 0.5f, Color::yellow());
    draw.DrawWireBox({0, 1, 0}, {2, 2, 2}, Color::blue(), 0.5f);

    const auto& p = draw.Primitives();
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].kind, DebugDraw::Kind::Ray);
    EXPECT_EQ(p[0].from, (Vector3{1, 0, 0}));
    EXPECT_EQ(p[0].to, (Vector3{1, 0, 0.2f}));
    EXPECT_EQ(p[0].color, Color::green());
    EXPECT_EQ(p[0].frame, 1);
    EXPECT_DOUBLE_EQ(p[0].time, 0.25);
    EXPECT_EQ(p[1].kind, DebugDraw::Kind::Line);
    EXPECT_EQ(p[1].frame, 2);
    EXPECT_EQ(p[2].radius, 0.5f);
    EXPECT_EQ(p[3].size, (Vector3{2, 2, 2}));

    // Shown this frame only, or for its duration of game time.
    EXPECT_TRUE(p[0].ShownAt(1, 0.25));
    EXPECT_FALSE(p[0].ShownAt(2, 0.5));
    // Drawn at time 0.5 with duration 1, the line ends at 1.5, and that end is exclusive.
    EXPECT_TRUE(p[1].ShownAt(5, 1.4));
    EXPECT_FALSE(p[1].ShownAt(6, 1.5));

    draw.Clear();
    EXPECT_TRUE(draw.Primitives().empty());
}

TEST(DebugDrawTest, CapacityKeepsTheLatest) {
    Application app;
    DebugDraw& draw = app.debugDraw();
    draw.SetEnabled(true);
    draw.SetCapacity(3);
    // The lines start at x = 0 to 4. Capacity 3 leaves 2, 3 and 4; lowering it to 1 trims at once
    // and leaves 4.
    for (int i = 0; i < 5; ++i) draw.DrawLine({static_cast<float>(i), 0, 0}, {});
    ASSERT_EQ(draw.Primitives().size(), 3u);
    EXPECT_EQ(draw.Primitives().front().from.x, 2.0f);
    draw.SetCapacity(1);
    ASSERT_EQ(draw.Primitives().size(), 1u);
    EXPECT_EQ(draw.Primitives().front().from.x, 4.0f);
}

}  // namespace
}  // namespace engine
