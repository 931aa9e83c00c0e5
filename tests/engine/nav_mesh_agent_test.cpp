/*
 * Drives a NavMeshAgent through whole application frames and checks where it stands, how fast it
 * goes and what it reports. A test gives the agent a fixed point or a marker to follow, then runs
 * frames until a condition holds; the agent moves its own transform, and its two events raise the
 * fixture's counters. Reaching the end of the path and reaching the destination are separate
 * facts: a complete path gives both, a partial one only the first. Each frame lasts kFrame, so
 * distances and times can be worked out beforehand.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/maths/quaternion.h"
#include "engine/navigation/navigation_system.h"
#include "engine/objects/scene_manager.h"
#include "engine_test_support.h"
#include "nav_test_scene.h"
#include "support/frames.h"

namespace engine {
namespace {

using testing::kFrame;
using testing::NavTestScene;

// How far, in metres, a walking agent may be from the floor height of 0.
constexpr float kHeightTolerance = 0.005f;

class NavMeshAgentTest : public ::testing::Test {
protected:
    Application app;
    // Points at the agent added last; app holds the objects, and earlier agents stay in it.
    NavMeshAgent* agent = nullptr;
    Transform* marker = nullptr;
    int endReports = 0;
    int destinationReports = 0;

    // The scene is registered before it is loaded by name. A failed ASSERT in here keeps the test
    // body from running, so the tests can use the mesh without checking it again.
    void SetUp() override {
        NavTestScene::Register(app);
        app.scenes().LoadScene(NavTestScene::kName);
        app.RunFrame(kFrame);
        ASSERT_NE(app.navigation().mesh(), nullptr);
        marker = &app.CreateGameObject("Marker").transform();
        AddAgent({2, 0, 2});
    }

    // Every agent made here reports to the same two counters. Tests that add one per case
    // therefore switch the finished one off before the next case begins.
    void AddAgent(Vector3 at) {
        GameObject& monster = app.CreateGameObject("Monster");
        monster.transform().SetPosition(at);
        agent = &monster.AddComponent<NavMeshAgent>();
        agent->onEndOfPathReached.AddListener(*agent, [this] { ++endReports; });
        agent->onDestinationReached.AddListener(*agent, [this] { ++destinationReports; });
    }

    Vector3 Position() const { return agent->transform().position(); }

    // Frames run until `done` holds (at most `limit`), or -1 when it never did.
    int RunUntil(const std::function<bool()>& done, int limit = 1000) {
        // The condition is looked at after each frame, so one that already holds still costs a
        // frame and gives 1. This also lets a condition record something once per frame.
        for (int frame = 1; frame <= limit; ++frame) {
            app.RunFrame(kFrame);
            if (done()) return frame;
        }
        return -1;
    }
    void RunFrames(int count) {
        // Qualified in full, because the bare name would find this member function and not the
        // helper.
        wendrimar::testing::RunFrames(app, count, kFrame);
    }
};

TEST_F(NavMeshAgentTest, WalksThroughTheDoorwayToAMarkerInTheOtherRoomAndReportsItOnce) {
    agent->SetSpeed(3.5f);
    // The marker is level with the agent in z but beyond the wall, so the straight line is blocked
    // and the path has to bend through the doorway.
    marker->SetPosition({14, 0, 2});
    agent->SetDestinationMarker(Ref<Transform>(*marker));
    ASSERT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavPathStatus::Complete);

    // Holding the start as well means there are two positions after a single frame, which the last
    // step below relies on.
    std::vector<Vector3> walked{Position()};
    float remaining = agent->remainingDistance();
    const int frames = RunUntil([&] {
        walked.push_back(Position());
        const float now = agent->remainingDistance();
        // Every frame but the last covers one frame's worth of the path at full speed.
        if (!agent->reachedDestination()) {
            EXPECT_NEAR(remaining - now, 3.5f * kFrame, 1e-3f);
        }
        remaining = now;
        return agent->reachedDestination();
    });
    ASSERT_GT(frames, 0);
    EXPECT_TRUE(agent->reachedEndOfPath());
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    EXPECT_LT(Vector3::Distance(Position(), {14, 0, 2}), 0.01f);
    for (const Vector3& p : walked) EXPECT_NEAR(p.y, 0.0f, kHeightTolerance);

    bool crossed = false;
    for (std::size_t i = 1; i < walked.size(); ++i) {
        // Picks out the step that goes from the near side of the wall to the far side; the
        // position after it must lie in the doorway, a quarter of a metre clear of either edge.
        if (walked[i - 1].x > NavTestScene::kWallX || walked[i].x < NavTestScene::kWallX) continue;
        EXPECT_GT(walked[i].z, NavTestScene::kDoorLow + 0.25f);
        EXPECT_LT(walked[i].z, NavTestScene::kDoorHigh - 0.25f);
        crossed = true;
    }
    EXPECT_TRUE(crossed);

    // It faces the way it last walked, upright.
    Vector3 lastStep = walked.back() - walked[walked.size() - 2];
    lastStep.y = 0;
    const Vector3 facing = agent->transform().forward();
    EXPECT_NEAR(facing.y, 0.0f, 1e-5f);
    EXPECT_GT(Vector3::Dot(facing, lastStep.normalized()), 0.999f);

    // The agent stays at its goal for these frames, so an event raised on every frame there would
    // push the counts past 1.
    RunFrames(20);
    EXPECT_EQ(endReports, 1);
    EXPECT_EQ(destinationReports, 1);
    EXPECT_EQ(agent->velocity(), Vector3::zero());
}

TEST_F(NavMeshAgentTest, FollowsTheMarkerWhenItMovesAndReportsEachArrival) {
    marker->SetPosition({5, 0, 2});
    agent->SetDestinationMarker(Ref<Transform>(*marker));
    ASSERT_GT(RunUntil([&] { return agent->reachedDestination(); }), 0);

    marker->SetPosition({12, 0, 7});
    // One frame is enough for the agent to notice that the marker has moved and to take back its
    // arrival.
    app.RunFrame(kFrame);
    EXPECT_FALSE(agent->reachedDestination());
    ASSERT_GT(RunUntil([&] { return agent->reachedDestination(); }), 0);
    EXPECT_LT(Vector3::Distance(Position(), {12, 0, 7}), 0.01f);
    EXPECT_EQ(destinationReports, 2);
    EXPECT_EQ(endReports, 2);

    // A fixed point replaces the marker, which the agent then no longer follows.
    agent->SetDestination({3, 0, 6});
    // Moved after the fixed point is set: an agent still following the marker would end at x 14
    // and not at x 3.
    marker->SetPosition({14, 0, 2});
    ASSERT_GT(RunUntil([&] { return agent->reachedDestination(); }), 0);
    EXPECT_LT(Vector3::Distance(Position(), {3, 0, 6}), 0.01f);
}

// Held back, the agent writes nothing: it stands 4 cm above the floor, where any write of its
// own would put it on the floor. A hand that moves it meanwhile is not fought, and once free it
// walks on from where the hand left it.
TEST_F(NavMeshAgentTest, WritesNothingWhileItCannotMoveIsDisabledOrTimeStandsStill) {
    struct Case {
        const char* what;
        // Holds the agent back when given true and frees it when given false. SetCanMove and
        // SetEnabled have the opposite sense, so their cases pass !held.
        std::function<void(Application&, NavMeshAgent&, bool)> hold;
    };
    const Case cases[] = {
        {"stopped", [](Application&, NavMeshAgent& a, bool held) { a.SetIsStopped(held); }},
        {"cannot move", [](Application&, NavMeshAgent& a, bool held) { a.SetCanMove(!held); }},
        {"disabled", [](Application&, NavMeshAgent& a, bool held) { a.SetEnabled(!held); }},
        {"time scale 0",
         [](Application& app, NavMeshAgent&, bool held) { app.SetTimeScale(held ? 0.0f : 1.0f); }},
    };
    const Vector3 aside{3, 0.04f, 6};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AddAgent({2, 0.04f, 2});
        agent->transform().SetRotation(Quaternion::Euler(0, 30, 0));
        const Quaternion turned = agent->transform().rotation();
        c.hold(app, *agent, true);
        marker->SetPosition({14, 0, 2});
        agent->SetDestinationMarker(Ref<Transform>(*marker));
        RunFrames(10);
        agent->transform().SetPosition(aside);
        RunFrames(10);
        EXPECT_EQ(Position(), aside);
        EXPECT_EQ(agent->transform().rotation(), turned);
        EXPECT_EQ(agent->velocity(), Vector3::zero());
        EXPECT_EQ(endReports, 0);

        c.hold(app, *agent, false);
        app.RunFrame(kFrame);
        // The first step also brings the agent down the 4 cm to the floor, which is not walking,
        // so height is left out.
        Vector3 step = Position() - aside;
        step.y = 0;
        // At most one frame's walk from where the hand left it: the agent neither jumps back to
        // its old place nor makes up for the time it was held.
        EXPECT_LE(step.magnitude(), agent->speed() * kFrame + 1e-4f);
        EXPECT_GT(step.magnitude(), 0.0f);
        EXPECT_GT(RunUntil([&] { return agent->reachedDestination(); }), 0);
        agent->gameObject().SetActive(false);
        // The arrival has just been counted, and the next case expects no reports while its agent
        // is held.
        endReports = destinationReports = 0;
    }
}

TEST_F(NavMeshAgentTest, ThePlanIsKeptWhileStoppedSoTheRemainingDistanceStaysTrue) {
    agent->SetIsStopped(true);
    agent->SetDestination({14, 0, 2});
    const float before = agent->remainingDistance();
    // The straight line from x 2 to x 14 is 12 m, and the way round through the doorway is longer.
    EXPECT_GT(before, 12.0f);
    marker->SetPosition({5, 0, 2});
    agent->SetDestinationMarker(Ref<Transform>(*marker));
    app.RunFrame(kFrame);
    // The marker is now 3 m away in the same room, so the path was planned anew although the agent
    // is stopped.
    EXPECT_NEAR(agent->remainingDistance(), 3.0f, 0.01f);
    EXPECT_FALSE(agent->reachedEndOfPath());
}

// A 6 m straight walk at 2 m/s: braking evenly over the last slowdownTime costs half of it;
// a stopping distance ends the walk that much short.
TEST_F(NavMeshAgentTest, BrakesOverTheSlowdownTimeAndStopsShortByTheStoppingDistance) {
    struct Case {
        float slowdownTime;
        float stoppingDistance;
        float seconds;  // until the end of the path is reached
        float endX;
    };
    // At 2 m/s, 6 m take 3 s. Braking evenly over 0.5 s covers 0.5 m, so the second case takes 5.5
    // / 2 + 0.5 = 3.25 s. In the last case 5 m are walked, 4 at full speed in 2 s and 1 while
    // braking in 1 s, which makes 3 s again.
    const Case cases[] = {
        {0.0f, 0.0f, 3.0f, 7.0f},
        {0.5f, 0.0f, 3.25f, 7.0f},
        {0.0f, 1.0f, 2.5f, 6.0f},
        {1.0f, 1.0f, 3.0f, 6.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "slow-down " << c.slowdownTime << " s, stopping "
                                          << c.stoppingDistance << " m");
        AddAgent({1, 0, 4});
        agent->SetSpeed(2.0f);
        agent->SetSlowdownTime(c.slowdownTime);
        agent->SetStoppingDistance(c.stoppingDistance);
        agent->SetDestination({7, 0, 4});
        float lastSpeed = 2.0f;
        bool braking = false;
        const int frames = RunUntil([&] {
            const float pace = agent->velocity().magnitude();
            EXPECT_LE(pace, 2.0f + 1e-3f);
            // The arriving frame is left out, since it may cover only what remains of the path and
            // look slow without any braking.
            if (pace < 2.0f - 1e-3f && !agent->reachedEndOfPath()) {
                braking = true;
                EXPECT_LE(pace, lastSpeed + 1e-3f);
            }
            lastSpeed = pace;
            return agent->reachedEndOfPath();
        });
        // Arrival falls on a whole frame, so the time may be off by up to two of them.
        EXPECT_NEAR(frames * kFrame, c.seconds, 2 * kFrame);
        EXPECT_EQ(braking, c.slowdownTime > 0.0f);
        EXPECT_NEAR(Position().x, c.endX, 0.01f);
        EXPECT_TRUE(agent->reachedDestination());
        // The remaining distance is measured to the destination itself: after stopping 1 m short
        // it still reads 1 m, although the destination counts as reached.
        EXPECT_NEAR(agent->remainingDistance(), c.stoppingDistance, 1e-3f);
        agent->gameObject().SetActive(false);
    }
}

TEST_F(NavMeshAgentTest, AnUnreachableTargetReportsOnlyTheEndOfThePath) {
    marker->SetPosition({21.5f, 0, 4});  // on the island beyond room B
    agent->SetDestinationMarker(Ref<Transform>(*marker));
    EXPECT_EQ(agent->pathStatus(), NavPathStatus::Partial);
    ASSERT_GT(RunUntil([&] { return agent->reachedEndOfPath(); }), 0);
    EXPECT_FALSE(agent->reachedDestination());
    // At the end of the partial path, on the far edge of room B.
    EXPECT_LT(Vector3::Distance(Position(), agent->pathCorners().back()), 1e-4f);
    EXPECT_GT(Position().x, 15.5f);
    const Vector3 end = Position();
    // The target is still out of reach, yet the agent must not creep on or report the end again.
    RunFrames(20);
    EXPECT_EQ(Position(), end);
    EXPECT_EQ(endReports, 1);
    EXPECT_EQ(destinationReports, 0);
}

// The agent passes on why a path is Partial: out of search nodes, or the target truly
// unreachable; a path planned afresh on enough nodes forgets the earlier shortfall.
TEST_F(NavMeshAgentTest, APathCutShortByTheSearchSaysSo) {
    const Vector3 otherRoom{14, 0, 2};
    agent->SetDestination({21.5f, 0, 4});  // the island: unreachable whatever the search
    EXPECT_EQ(agent->pathStatus(), NavPathStatus::Partial);
    EXPECT_FALSE(agent->pathSearchOutOfNodes());

    NavMesh& mesh = *app.navigation().mesh();
    const int limit = mesh.SearchNodeLimit();
    // Four nodes are too few to search as far as the other room. No frame runs in this test, so
    // each path is planned from the same spot, and inside SetDestination itself.
    ASSERT_TRUE(mesh.SetSearchNodeLimit(4));
    agent->SetDestination(otherRoom);
    EXPECT_EQ(agent->pathStatus(), NavPathStatus::Partial);
    EXPECT_TRUE(agent->pathSearchOutOfNodes());

    ASSERT_TRUE(mesh.SetSearchNodeLimit(limit));
    // The same point as before, which must still lead to a new search and not to the partial path
    // being kept.
    agent->SetDestination(otherRoom);
    EXPECT_EQ(agent->pathStatus(), NavPathStatus::Complete);
    EXPECT_FALSE(agent->pathSearchOutOfNodes());
}

TEST_F(NavMeshAgentTest, OffTheMeshThereIsNoPathAndOneWarning) {
    AddAgent({2, 0, -10});
    EXPECT_FALSE(agent->SetDestination({14, 0, 2}));
    marker->SetPosition({14, 0, 2});
    agent->SetDestinationMarker(Ref<Transform>(*marker));
    for (int i = 0; i < 5; ++i) {
        // A marker that keeps moving gives the agent a new reason to plan, and so to warn, in
        // frame after frame.
        marker->SetPosition({14, 0, 2.0f + static_cast<float>(i)});
        app.RunFrame(kFrame);
    }
    EXPECT_FALSE(agent->hasPath());
    // Without a path the distance is infinite and not 0, which would look like an arrival.
    EXPECT_TRUE(std::isinf(agent->remainingDistance()));
    EXPECT_FALSE(agent->reachedEndOfPath());
    EXPECT_EQ(Position(), Vector3(2, 0, -10));
    int warnings = 0;
    // The whole log is searched, so the failed SetDestination before the loop counts towards the
    // one warning too.
    for (const auto& line : app.log().Lines())
        if (line.text.find("off the navigation mesh") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
}

TEST(NavMeshAgentWithoutMeshTest, WalksTheStraightLineAtItsOwnHeight) {
    // No scene is loaded here, so this application has no navigation mesh.
    Application app;
    GameObject& go = app.CreateGameObject("Monster");
    go.transform().SetPosition({0, 1, 0});
    auto& agent = go.AddComponent<NavMeshAgent>();
    agent.SetSpeed(5.0f);
    // The target is 5 m away across the ground (3, 4, 5), one second's walk at 5 m/s. It lies 1 m
    // lower than the agent, which keeps its own height and still counts as having arrived.
    ASSERT_TRUE(agent.SetDestination({3, 0, 4}));
    for (int i = 0; i < 60 && !agent.reachedDestination(); ++i) app.RunFrame(kFrame);
    EXPECT_TRUE(agent.reachedDestination());
    EXPECT_LT(Vector3::Distance(go.transform().position(), {3, 1, 4}), 1e-4f);
}

}  // namespace
}  // namespace engine
