/*
 * Steps ghosts through a simulated game and checks when they start, how they move and how they
 * end. The hunting tests build a scene with one room, one ghost and the player at the origin, then
 * call the ghost's trigger handler directly with the player's collider instead of relying on
 * physics. After that, time passes only as a test runs frames, so the expected durations are sums
 * of pauses and flight times. The last test flies a ghost of another type and waits for its object
 * to vanish.
 */
#include "monsters/hunting_ghost_controller.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/scene/animator.h"
#include "engine/scene/feedback_player.h"
#include "engine/scene/renderer.h"
#include "monsters/ghost_model_controller.h"
#include "monsters/monster_test_world.h"

namespace wendrimar {
namespace {

using testing::MonsterWorld;

struct GhostWorld {
    MonsterWorld world;
    RoomManager* room = nullptr;
    HuntingGhostController* ghost = nullptr;

    // The ghost patrols `points`; the player stands at the origin, inside the room.
    explicit GhostWorld(std::vector<engine::Vector3> points, bool patrolling = false,
                        float anchorHeight = 0.0f) {
        // Load runs this builder before it returns, so room and ghost are set when the constructor
        // goes on. It captures the constructor's arguments by reference, so the scene must not be
        // loaded again later.
        world.Load([&](MonsterWorld& w, engine::Transform* root) {
            room = &testing::LoneRoom(w.app, root, 62);
            HuntingGhostSetup setup;
            setup.anchor = {0.0f, anchorHeight, 0.0f};
            setup.patrolPoints = points;
            setup.room = room;
            ghost = &BuildHuntingGhost(w.app, root, setup);
            ghost->_isPatroling = patrolling;
        });
        room->_isPlayerInsideRoom = true;
    }
    engine::Collider& PlayerCollider() { return *world.player->PlayerCollider(); }
    bool Flying() { return ghost->_ghostModelAnimator->GetBool("Fly Forward"); }
};

TEST(HuntingGhostTest, HuntsOnlyAnUnprotectedPlayerInsideItsRoomAndOnlyOnce) {
    struct Case {
        const char* what;
        std::function<void(GhostWorld&)> arrange;
        bool hunts;
    };
    // The last row changes nothing and is the control: the same world does start a hunt, so each
    // refusal above it comes from its one change.
    const Case cases[] = {
        {"wrong tag", [](GhostWorld& g) { g.world.player->gameObject().SetTag("Untagged"); }, false},
        {"outside the room", [](GhostWorld& g) { g.room->_isPlayerInsideRoom = false; }, false},
        {"under the wand", [](GhostWorld& g) { g.world.manager->SetPlayerIsProtectedByMagicWand(true); }, false},
        {"ghost switched off", [](GhostWorld& g) { g.ghost->gameObject().SetActive(false); }, false},
        {"in the open", [](GhostWorld&) {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GhostWorld g({{0.0f, 1.0f, 4.0f}});
        c.arrange(g);
        g.ghost->OnTriggerStay(g.PlayerCollider());
        EXPECT_EQ(g.ghost->HuntStarted(), c.hunts);
    }
}

TEST(HuntingGhostTest, TheWandOnlyPostponesTheHuntOfAPlayerWhoStays) {
    GhostWorld g({{0.0f, 1.0f, 4.0f}});
    g.world.manager->SetPlayerIsProtectedByMagicWand(true);
    g.ghost->OnTriggerStay(g.PlayerCollider());
    EXPECT_FALSE(g.ghost->HuntStarted());
    g.world.manager->SetPlayerIsProtectedByMagicWand(false);
    g.ghost->OnTriggerStay(g.PlayerCollider());
    EXPECT_TRUE(g.ghost->HuntStarted());
    // Later stays start nothing more.
    g.ghost->OnTriggerStay(g.PlayerCollider());
    // Ten seconds give a wrongly started second hunt time to show up as another sound or feedback.
    g.world.RunFor(10.0);
    EXPECT_EQ(g.world.TraceCount("sound", "Ghost Detects"), 1);
    EXPECT_EQ(g.ghost->_getPlayerFeedback->playCount(), 1);
}

// The ghost stops 1.25 m short, measured on the level: 11 - 9.75 and 2.875 - 1.625 both give it,
// and 9.75 / 3.25 is the 3 s of the first case. At 1 m it is already inside that distance.
TEST(HuntingGhostTest, TheAttackFlightStopsShortOfThePlayerAndEndsTheRun) {
    struct Case {
        float distance;  // level, from the player
        double flight;   // seconds at 3.25 units/s
    };
    // The anchor sits a metre below the floor, so the hunt height is about the player's own:
    // 11 m leaves 9.75 m to fly (3 s), 2.875 m leaves 1.625 m (0.5 s), and 1 m is within reach.
    for (const Case c : {Case{11.0f, 3.0}, Case{2.875f, 0.5}, Case{1.0f, 0.0}}) {
        SCOPED_TRACE(c.distance);
        GhostWorld g({{0.0f, 0.6f, c.distance}}, false, -1.0f);
        auto level = [](engine::Vector3 a, engine::Vector3 b) {
            return engine::Vector3::Distance({a.x, 0.0f, a.z}, {b.x, 0.0f, b.z});
        };
        g.ghost->OnTriggerStay(g.PlayerCollider());
        const double start = g.world.app.time().time;
        g.world.RunFor(1.5);  // the detection pause and the rise
        EXPECT_NEAR(g.ghost->transform().localPosition().y, 1.65f, 1e-3f);
        const engine::Vector3 from = g.ghost->transform().position();
        ASSERT_TRUE(g.world.RunUntil([&] { return g.world.GameOverStarted(); }, 6.0));
        // 1 s pause, 0.5 s rise, the flight, then 0.4 s and 0.6 s of strike.
        EXPECT_NEAR(g.world.app.time().time - start, 1.5 + c.flight + 1.0, 0.1);
        const engine::Vector3 player = g.world.player->transform().position();
        EXPECT_LE(level(g.ghost->NextGhostPos(), player), level(from, player) + 1e-3f);
        // With no flight the target has to be where the ghost already is, not a point backed away
        // to the stopping distance.
        if (c.flight == 0.0) {
            EXPECT_NEAR(level(g.ghost->NextGhostPos(), from), 0.0f, 1e-3f);
        }
        EXPECT_EQ(g.ghost->_getPlayerFeedback->playCount(), 1);
        EXPECT_TRUE(g.ghost->_ghostModelAnimator->GetBool("Melee Attack"));
        EXPECT_FALSE(g.Flying());
    }
}

TEST(HuntingGhostTest, PatrolsItsPointsInOrderAndASinglePointDoesNotHang) {
    GhostWorld g({{0.0f, 1.0f, 4.0f}, {3.0f, 1.0f, 4.0f}, {3.0f, 1.0f, 7.0f}}, true);
    std::vector<int> visited;
    // The cap is 3000 frames of 0.02 s, or 60 s of game time, so a stuck ghost fails the
    // comparison instead of looping for ever. Only changes are recorded: the starting index 0 is
    // not in the list, and the 0 that is there is the wrap from the last point.
    for (int frame = 0; frame < 50 * 60 && visited.size() < 4; ++frame) {
        const int before = g.ghost->patrolIndex;
        g.world.Frames(1);
        if (g.ghost->patrolIndex != before) visited.push_back(g.ghost->patrolIndex);
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 0, 1}));

    GhostWorld single({{0.0f, 1.0f, 4.0f}}, true);
    // With one point the next index is 0 again. A patrol that went round without yielding would
    // never let a frame end, so RunFor coming back is part of the check.
    single.world.RunFor(20.0);
    EXPECT_TRUE(single.ghost->IsPatrolling());
    EXPECT_EQ(single.ghost->patrolIndex, 0);
}

TEST(HuntingGhostTest, ASecondPatrolCallChangesNothing) {
    GhostWorld g({{0.0f, 1.0f, 4.0f}, {3.0f, 1.0f, 4.0f}}, true);
    const engine::RoutineHandle first = g.ghost->patrolRoutineHandle;
    g.ghost->StartPatroling();
    EXPECT_EQ(g.ghost->patrolRoutineHandle, first);

    g.ghost->OnTriggerStay(g.PlayerCollider());
    g.ghost->StartPatroling();
    EXPECT_FALSE(g.ghost->IsPatrolling());
}

TEST(FlyingGhostTest, FliesItsPathOnceAndGoesAtTheFirstPollAfterItsSound) {
    MonsterWorld world;
    GhostModelController* ghost = nullptr;
    world.Load([&](MonsterWorld& w, engine::Transform* root) {
        FlyingGhostSetup setup;
        setup.waypoints = {{0.0f, 1.0f, 5.0f}, {3.0f, 1.0f, 5.0f}};
        setup.soundSeconds = 4.0f;
        ghost = &BuildFlyingGhost(w.app, root, setup);
    });
    // The plain pointer dangles once the ghost is destroyed; the Ref turns false then and can be
    // polled. The pitch is read early for the same reason.
    engine::Ref<GhostModelController> ref(ghost);
    ghost->FollowUpTheWayPoints();
    const float pitch = ghost->_horroSfxPlayer->pitch();
    EXPECT_GE(pitch, 0.55f);
    EXPECT_LE(pitch, 0.8f);
    world.RunFor(2.1);  // 3 m at 1.5 units/s
    EXPECT_NEAR(ghost->transform().position().x, 3.0f, 1e-3f);
    EXPECT_FALSE(ghost->_modelRenderer->enabled());
    // The sound lasts 4 s / pitch of real time; the polls come every 0.25 s.
    const double soundEnds = 4.0 / pitch;
    // At pitch 0.8 the sound lasts 5 s and at 0.55 about 7.3 s, so the 10 s limit covers the
    // range. For 0.8 the ghost has to go between 5.0 and 5.34 s.
    ASSERT_TRUE(world.RunUntil([&] { return !ref; }, 10.0));
    EXPECT_GE(world.app.time().time, soundEnds);
    EXPECT_LE(world.app.time().time, soundEnds + 0.25 + 0.05 + 2 * testing::kMonsterFrame);
}

}  // namespace
}  // namespace wendrimar
