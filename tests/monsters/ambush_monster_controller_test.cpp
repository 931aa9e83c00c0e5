/*
 * Sends the ambush monster along straight lanes and checks its warning, travel, kill, shake, look
 * and removal. AmbushWorld puts the lane at a chosen distance from the player, so a test either
 * keeps the two apart or makes them meet. HidingWorld adds two closets, one listed by the monster,
 * and delivers contact by hand to choose its moment. Both worlds create their monster inside the
 * load callback and keep raw pointers to it, which hold only as long as the monster lives.
 */
#include "monsters/ambush_monster_controller.h"

#include <gtest/gtest.h>

#include <cmath>

#include "content/world_item_templates.h"
#include "engine/audio/audio_source.h"
#include "engine/maths/quaternion.h"
#include "engine/maths/random.h"
#include "engine/scene/feedback_player.h"
#include "engine/scene/light.h"
#include "interaction/hide_in_closet_controller.h"
#include "monsters/monster_test_world.h"

namespace wendrimar {
namespace {

using testing::MonsterWorld;

// The player stands at the origin; the monster rushes along +x at z = `laneZ`.
struct AmbushWorld {
    MonsterWorld world;
    AmbushMonsterController* monster = nullptr;
    RoomManager* room = nullptr;
    int endCalls = 0;

    // The callback stores this object's address in the listener, so an AmbushWorld has to stay
    // where it was constructed. The sound length matters to tests that wait for the monster to
    // leave, because it goes only when the sound is over.
    explicit AmbushWorld(std::vector<engine::Vector3> waypoints, float sound = 3.0f) {
        world.Load([&](MonsterWorld& w, engine::Transform* root) {
            room = &testing::LoneRoom(w.app, root, 7);
            AmbushMonsterSetup setup;
            setup.waypoints = waypoints;
            setup.soundSeconds = sound;
            monster = &BuildAmbushMonster(w.app, root, setup);
            monster->_roomsToLightsOff.emplace_back(*room);
            monster->_afterMovingEndCallback.AddListener(*monster, [this] { ++endCalls; });
        });
    }
    // Turns x values into waypoints on one line at height 0. Lane(20, {0, 3}) gives (0, 0, 20) and
    // (3, 0, 20), a single leg of 3 units.
    static std::vector<engine::Vector3> Lane(float laneZ, std::vector<float> xs) {
        std::vector<engine::Vector3> points;
        for (float x : xs) points.push_back({x, 0.0f, laneZ});
        return points;
    }
    bool ModelShown() { return monster->_ambushModelTR->gameObject().activeSelf(); }
    // One flicker leaves two entries in the trace, so the count is halved: 4 entries mean 2
    // flickers.
    int Flickers() { return world.TraceCount("sound", "Light Flicker") / 2; }
    double RushStart() { return world.FirstTraceTime("sound", "Ambush Rush"); }
};

TEST(AmbushMonsterTest, TheWarningFlickersOncePerWholeOneAndAHalfSecondsOfDelay) {
    struct Case {
        float delay;
        int flickers;
    };
    // The count is the delay divided by 1.5, rounded down: 2.99 / 1.5 is just under 2 and gives 1,
    // while 3.0 gives 2. The values sit on both sides of each step.
    for (const Case c : {Case{1.0f, 0}, Case{1.5f, 1}, Case{2.99f, 1}, Case{3.0f, 2}, Case{6.0f, 4}}) {
        SCOPED_TRACE(c.delay);
        // At z = 20 the lane passes far from the player at the origin, so no kill cuts the rush
        // short.
        AmbushWorld a(AmbushWorld::Lane(20.0f, {0.0f, 3.0f}));
        const double start = a.world.app.time().time;
        a.monster->TriggerAmbushWithDelay(c.delay);
        // Half a second beyond the delay, so the rush has begun and its sound is in the trace.
        a.world.RunFor(c.delay + 0.5);
        EXPECT_EQ(a.Flickers(), c.flickers);
        // Makes sure a rush was traced before its time is used in the subtraction below.
        ASSERT_GE(a.RushStart(), 0.0);
        EXPECT_NEAR(a.RushStart() - start, c.delay, 0.021);
    }
}

TEST(AmbushMonsterTest, TheRushCrossesEachLegAtItsSpeedAndLeavesOnceTheSoundIsOver) {
    struct Case {
        std::vector<float> xs;
        double travel;  // seconds along the whole path at 1.5 units/s
    };
    // At 1.5 units/s, 3 units take 2 s and 7.5 units take 5 s. A single point has no leg to travel
    // and takes no time.
    const Case cases[] = {{{0.0f}, 0.0}, {{0.0f, 3.0f}, 2.0}, {{0.0f, 3.0f, 7.5f}, 5.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xs.size());
        // Six seconds of sound outlast the longest path of 5 s, so the rush ends first and the
        // wait for the sound can be seen.
        AmbushWorld a(AmbushWorld::Lane(20.0f, c.xs), 6.0f);
        const double start = a.world.app.time().time;
        a.monster->AttackAndCheckForPlayer();
        EXPECT_TRUE(a.monster->isRushing);
        // A single point is the whole path: the rush ends as it starts.
        EXPECT_EQ(a.ModelShown(), c.xs.size() > 1);
        // A path of one point has no middle to look at; its rush is over before any frame runs.
        if (c.xs.size() > 1) {
            a.world.RunFor(c.travel / 2);
            EXPECT_TRUE(a.ModelShown());
            EXPECT_EQ(a.endCalls, 0);
        }
        ASSERT_TRUE(a.world.RunUntil([&] { return a.endCalls > 0; }, 10.0));
        EXPECT_NEAR(a.world.app.time().time - start, c.travel, 0.07);
        EXPECT_FALSE(a.ModelShown());
        EXPECT_NEAR(a.monster->transform().position().x, c.xs.back(), 1e-3f);
        // The music is brought back as the rush ends.
        EXPECT_EQ(a.endCalls, 1);

        // Gone at the end of the first frame that finds the sound over, never later.
        engine::Ref<engine::AudioSource> rush = a.monster->_horroSfxPlayer;
        // The source's reference is taken before the loop and turns false when the source is gone.
        // The raw monster pointer is not used from here on, because the monster may be removed in
        // any of these frames.
        for (int frame = 0; frame < 500 && rush; ++frame) {
            a.world.Frames(1);
            // Asked again after the frame, since that frame may have removed the source. If it is
            // still there it must be playing, or the removal came late.
            if (rush) {
                EXPECT_TRUE(rush->isPlaying());
            }
        }
        EXPECT_FALSE(rush);
    }
}

TEST(AmbushMonsterTest, OnlyAnUnprotectedPlayerInTheOpenIsKilled) {
    struct Case {
        const char* what;
        std::function<void(AmbushWorld&)> arrange;
        bool kills;
    };
    const Case cases[] = {
        {"wrong tag", [](AmbushWorld& a) { a.world.player->gameObject().SetTag("Untagged"); }, false},
        {"under the wand", [](AmbushWorld& a) { a.world.manager->SetPlayerIsProtectedByMagicWand(true); }, false},
        {"in the open", [](AmbushWorld&) {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rush passes through the player at the origin.
        AmbushWorld a(AmbushWorld::Lane(0.0f, {-4.0f, 4.0f}));
        // Fixes the look at 2 and turns the random choice off, so the text of the kill in the
        // trace is known in advance.
        a.monster->variationIndex = 2;
        a.monster->_randomizeVariation = false;
        c.arrange(a);
        a.monster->AttackAndCheckForPlayer();
        // At 1.5 units/s, 3 s carry the monster 4.5 units, from x = -4 to 0.5: past the player,
        // but well short of the end of the lane at 4.
        a.world.RunFor(3.0);
        EXPECT_EQ(a.monster->PlayerKilled(), c.kills);
        EXPECT_EQ(a.world.TraceCount("monster", "ambush kill, look 2"), c.kills ? 1 : 0);
        // The checks below describe a monster stopped by its kill; in the other cases it is still
        // rushing.
        if (!c.kills) continue;
        // Frozen where it caught the player; no end, no removal.
        const float x = a.monster->transform().position().x;
        // The whole lane of 8 units takes about 5.3 s. After 8 s in all, a monster that had not
        // been stopped would have moved on and ended its rush.
        a.world.RunFor(5.0);
        EXPECT_FLOAT_EQ(a.monster->transform().position().x, x);
        // The bodies meet before their centres do, so the monster stops short of the player's x of
        // 0.
        EXPECT_LT(x, 0.0f);
        EXPECT_EQ(a.endCalls, 0);
        EXPECT_TRUE(engine::Ref<AmbushMonsterController>(a.monster));
        EXPECT_FLOAT_EQ(a.monster->_horroSfxPlayer->volume(), 0.0f);
    }
}

TEST(AmbushMonsterTest, AKillDuringTheScareIsNotRepeated) {
    AmbushWorld a(AmbushWorld::Lane(0.0f, {-4.0f, 4.0f}));
    a.monster->AttackAndCheckForPlayer();
    ASSERT_TRUE(a.world.RunUntil([&] { return a.monster->PlayerKilled(); }, 3.0));
    // Calls the contact handler directly, so a second contact is certain even though the monster
    // no longer moves.
    a.monster->OnTriggerEnter(*a.world.player->PlayerCollider());
    a.world.RunFor(1.0);
    // The look is not fixed in this test, so the text is given without its number.
    EXPECT_EQ(a.world.TraceCount("monster", "ambush kill"), 1);
}

TEST(AmbushMonsterTest, TheShakePlaysOnceWhenTheRushFirstComesWithinSixAndAHalf) {
    // The lane passes the player at 3 units. It starts about 20.2 units away and comes within 6.5
    // at x of about -5.8, since the square root of 6.5² - 3² is 5.77.
    AmbushWorld a(AmbushWorld::Lane(3.0f, {-20.0f, 20.0f}));
    a.monster->_ambushMovingSpeed = 10.0f;
    a.monster->AttackAndCheckForPlayer();
    engine::FeedbackPlayer& shake = *a.monster->_shakeFeedback;
    ASSERT_TRUE(a.world.RunUntil([&] { return shake.playCount() > 0; }, 4.0));
    const engine::Vector3 at = a.monster->transform().position();
    // The 9 is the lane's z of 3 squared, so the root is the flat distance from the player at the
    // origin.
    EXPECT_LE(std::sqrt(at.x * at.x + 9.0f), 6.5f + 1e-3f);
    // The test runs before the frame's move: it is at most one frame's travel late.
    EXPECT_GT(std::sqrt(at.x * at.x + 9.0f), 6.5f - 0.4f);
    // Two seconds at 10 units/s take the monster from x of about -5.8 to about 14. It leaves the
    // 6.5 circle near x = 5.8, yet the lane runs on to 20, so the rush has not ended.
    a.world.RunFor(2.0);  // past the player and away again, still rushing
    EXPECT_EQ(shake.playCount(), 1);
}

TEST(AmbushMonsterTest, TheLookFollowsTheSeed) {
    for (std::uint64_t seed : {1u, 7u, 42u}) {
        SCOPED_TRACE(seed);
        // A second generator with the same seed foretells the first draw, so the test needs no
        // table of expected looks.
        engine::Random expected(seed);
        const int look = expected.Range(0, 3);
        AmbushWorld a(AmbushWorld::Lane(20.0f, {0.0f}));
        // Seeded after the world is built, so draws made during the build cannot shift the one
        // being compared.
        a.world.app.random().Seed(seed);
        a.monster->ApplyRandomVariation();
        EXPECT_EQ(a.monster->variationIndex, look);
        // Looks count from 0 and texture names from 1: look 2 shows "Ambush Face 3".
        const std::string name = "Ambush Face " + std::to_string(look + 1);
        EXPECT_EQ(a.monster->_monsterFaceMat->GetTexture("_BaseMap")->name, name);
        EXPECT_EQ(a.monster->_monsterFaceMat->GetTexture("_EmissionMap")->name, name);
        // Exactly one of the three effects may be active; the one that belongs to the look is on
        // and the other two are off.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(a.monster->_VfxVariations[static_cast<std::size_t>(i)]->activeSelf(), i == look);
        EXPECT_EQ(a.monster->_faceRtLight->color(), a.monster->_lightColorsVariations[static_cast<std::size_t>(look)]);
    }
}

}  // namespace
}  // namespace wendrimar

namespace wendrimar {
namespace {

// The player beside a closet the monster lists, and one it does not.
struct HidingWorld {
    MonsterWorld world;
    AmbushMonsterController* monster = nullptr;
    HideInClosetController* listed = nullptr;
    HideInClosetController* unlisted = nullptr;

    HidingWorld() {
        world.Load([&](MonsterWorld& w, engine::Transform* root) {
            AmbushMonsterSetup setup;
            setup.waypoints = {{-6.0f, 0.0f, 3.0f}, {6.0f, 0.0f, 3.0f}};
            monster = &BuildAmbushMonster(w.app, root, setup);
            listed = &WorldItemTemplates::Closet(w.app, root, "Listed", {0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, -1.0f});
            unlisted = &WorldItemTemplates::Closet(w.app, root, "Unlisted", {3.0f, 0.0f, 1.0f}, {0.0f, 0.0f, -1.0f});
            // The closets come from the same template and differ in name and place; being on this
            // list is what makes one of them count for the monster.
            monster->_potentialHideClosets.emplace_back(*listed);
        });
    }
    // Hides in or leaves a closet and waits for the move to end.
    void Use(HideInClosetController& closet) {
        closet.InteractWithObject();
        world.RunFor(1.5);
    }
    // Goes straight to the handler, so a test decides when contact happens and does not depend on
    // where the rush has got to.
    void Contact() { monster->OnTriggerEnter(*world.player->PlayerCollider()); }
};

TEST(AmbushMonsterTest, AListedClosetProtectsOnlyWhileThePlayerIsInItAtContact) {
    struct Case {
        const char* what;
        std::function<void(HidingWorld&)> before;  // before the rush
        std::function<void(HidingWorld&)> during;  // after it began, before contact
        bool kills;
        // What the monster noted about the player as the rush began. It can differ from the
        // outcome: a player who hid and then left was hiding, and is still killed.
        bool wasHiding;
    };
    const Case cases[] = {
        {"in the listed closet", [](HidingWorld& h) { h.Use(*h.listed); }, [](HidingWorld&) {}, false, true},
        {"hid at the start, then left", [](HidingWorld& h) { h.Use(*h.listed); },
         [](HidingWorld& h) { h.Use(*h.listed); }, true, true},
        {"in a closet it does not list", [](HidingWorld& h) { h.Use(*h.unlisted); }, [](HidingWorld&) {},
         true, false},
        {"went in after the rush began", [](HidingWorld&) {}, [](HidingWorld& h) { h.Use(*h.listed); },
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HidingWorld h;
        c.before(h);
        h.monster->AttackAndCheckForPlayer();
        // Read before the during step, so it shows the state at the start of the rush and not at
        // contact.
        EXPECT_EQ(h.monster->playerWasHiding, c.wasHiding);
        c.during(h);
        h.Contact();
        EXPECT_EQ(h.monster->PlayerKilled(), c.kills);
    }
}

TEST(AmbushMonsterTest, TheModelKeepsItsEyesOnAPlayerWhoWasHidingOnly) {
    for (bool hiding : {true, false}) {
        SCOPED_TRACE(hiding ? "hiding" : "in the open");
        HidingWorld h;
        if (hiding) h.Use(*h.listed);
        h.monster->AttackAndCheckForPlayer();
        h.world.RunFor(2.0);
        engine::Transform& model = *h.monster->_ambushModelTR;
        if (!hiding) {
            // With a player in the open the model keeps its unturned rotation for the whole rush.
            EXPECT_NEAR(engine::Quaternion::Angle(model.localRotation(), engine::Quaternion::identity()), 0.0f, 1e-3f);
            continue;
        }
        // The model looks at the head, then turns about: its back faces the player.
        const engine::Vector3 toHead =
            (h.world.player->PlayerHeadTargetForEnemies()->position() - model.position()).normalized();
        // A dot product of -1 means exactly opposite directions; -0.99 allows about 8 degrees of
        // error.
        EXPECT_LT(engine::Vector3::Dot(model.forward(), toHead), -0.99f);
    }
}

}  // namespace
}  // namespace wendrimar
