/*
 * Tests a monster that kills by touch: what arms the touch, how the chase follows the player, and
 * how a catch leads to the game over. In most tests the touch is not called directly; the
 * monster's transform is put against the player and the frames that follow let the physics report
 * it. The catch then runs its own timed sequence, so tests first wait for the catch and then
 * measure from it. The closet test builds its own world, because it needs closets and a monster
 * coming from the other side.
 */
#include "monsters/eyes_monster_ai_controller.h"

#include <gtest/gtest.h>

#include "content/world_item_templates.h"
#include "engine/files/preferences.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/animator.h"
#include "engine/scene/feedback_player.h"
#include "interaction/hide_in_closet_controller.h"
#include "monsters/monster_test_world.h"

namespace wendrimar {
namespace {

using testing::MonsterWorld;

// Places the monster 8 units along +z, facing back towards the origin, and keeps a raw pointer to
// it for the helpers. Touch and Away move its transform at once, without navigation.
struct EyesWorld {
    MonsterWorld world;
    EyesMonsterAIController* monster = nullptr;

    EyesWorld() {
        world.Load([this](MonsterWorld& w, engine::Transform* root) {
            EyesMonsterSetup setup;
            setup.position = {0.0f, 0.0f, 8.0f};
            setup.facing = {0.0f, 0.0f, -1.0f};
            monster = &BuildEyesMonster(w.app, root, setup, w.rig);
        });
    }
    engine::NavMeshAgent& agent() { return *monster->_navAgentController; }
    bool Running() { return monster->_monsterAnimator->GetBool("Run"); }
    // Reads the stored number of deaths; with nothing stored yet it is 0.
    int Deaths() { return world.app.prefs().GetInt("PlayerPrefsDeaths", 0); }
    // Puts the monster's body against the player's.
    void Touch() { monster->transform().SetPosition(world.player->transform().position() + engine::Vector3{0.0f, 0.0f, 0.5f}); }
    // Far enough to end a contact, so that a later Touch is a new one and not the old one going
    // on.
    void Away() { monster->transform().SetPosition({0.0f, 0.0f, 20.0f}); }
};

TEST(EyesMonsterTest, TheFirstTouchKillsOnceWhateverTheChaseIsDoing) {
    struct Case {
        const char* what;
        std::function<void(EyesWorld&)> arrange;
    };
    const Case cases[] = {
        {"chasing", [](EyesWorld& e) { e.monster->StartChasingPlayer(); }},
        {"stopped", [](EyesWorld& e) {
             // Starting and stopping leaves the monster able to kill: the touch depends on its
             // body being on, not on a chase being under way.
             e.monster->StartChasingPlayer();
             e.monster->StopChasingPlayer();
         }},
        {"never started, body switched on",
         [](EyesWorld& e) { e.monster->_monsterCollider->SetEnabled(true); }},
        {"under the wand's protection", [](EyesWorld& e) {
             // The wand's protection does not count for this monster; the case expects the same
             // single kill as the others.
             e.world.manager->SetPlayerIsProtectedByMagicWand(true);
             e.monster->_monsterCollider->SetEnabled(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EyesWorld e;
        c.arrange(e);
        e.Touch();
        // The touch is noticed by the physics in one of the next frames, so the test waits for it,
        // for 1 s at most.
        ASSERT_TRUE(e.world.RunUntil([&] { return e.monster->PlayerCaught(); }, 1.0));
        const double caught = e.world.app.time().time;
        EXPECT_FALSE(e.monster->IsChasing());
        EXPECT_TRUE(e.world.player->PlayerMovesBlocked());
        // A chase holds ads back, so this also shows that a catch releases them.
        EXPECT_TRUE(e.world.manager->CurrentlyAdsAreAllowed());

        // A second touch during the sequence changes nothing.
        e.Away();
        // Three frames apart let the physics see the bodies separate before they meet again.
        e.world.Frames(3);
        e.Touch();
        ASSERT_TRUE(e.world.RunUntil([&] { return e.world.GameOverStarted(); }, 5.0));
        // The game over comes 4 s after the catch. Had the second touch started the sequence
        // afresh, it would come later than the 0.05 s allowed.
        EXPECT_NEAR(e.world.app.time().time - caught, 4.0, 0.05);
        EXPECT_EQ(e.monster->_killPlayerFeedback->playCount(), 1);
        // Longer than another 4 s sequence, so a second death would have been counted by now.
        e.world.RunFor(6.0);
        EXPECT_EQ(e.Deaths(), 1);
    }
}

// The player hides in one of two hotel closets; the monster comes at a closet through the scene's
// physics. The closet keeps the player's body out of the physics all the while: the monster meets
// him through the closet that holds him, and only that one, and only with its body on.
TEST(EyesMonsterTest, AClosetGivesNoCoverFromTheMonstersTouch) {
    // How the monster reaches the closet: running there by itself, or being placed against it with
    // its body on or off. The last two separate the effect of the body from that of the chase.
    enum class Comes { Chasing, BodyOn, BodyOff };
    struct Case {
        const char* what;
        bool hideInNear;     // else in the far closet
        double hideSeconds;  // from the use to the monster's coming: 0.75 s takes the player in
        Comes comes;
        bool caught;
    };
    const Case cases[] = {
        {"hidden, the chase runs at him", true, 1.5, Comes::Chasing, true},
        {"hidden, against the closet", true, 1.5, Comes::BodyOn, true},
        {"on the way in", true, 0.3, Comes::BodyOn, true},
        {"against the other closet", false, 1.5, Comes::BodyOn, false},
        {"hidden, its body off", true, 1.5, Comes::BodyOff, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MonsterWorld world;
        EyesMonsterAIController* monster = nullptr;
        HideInClosetController* near = nullptr;
        HideInClosetController* far = nullptr;
        world.Load([&](MonsterWorld& w, engine::Transform* root) {
            EyesMonsterSetup setup;
            // On the -z side, which the closet doors face, so the chase comes at the closet from
            // the front.
            setup.position = {0.0f, 0.0f, -8.0f};
            setup.facing = {0.0f, 0.0f, 1.0f};
            monster = &BuildEyesMonster(w.app, root, setup, w.rig);
            // Their doors face the monster's side; the near one's front spot is where the
            // player stands.
            near = &WorldItemTemplates::Closet(w.app, root, "Near", {0.0f, 0.0f, 0.8f}, {0.0f, 0.0f, -1.0f});
            far = &WorldItemTemplates::Closet(w.app, root, "Far", {6.0f, 0.0f, 0.8f}, {0.0f, 0.0f, -1.0f});
        });
        HideInClosetController& hideIn = c.hideInNear ? *near : *far;
        hideIn.InteractWithObject();
        world.RunFor(c.hideSeconds);
        // Confirms the hiding stage before the monster comes: after 1.5 s the player is inside,
        // after 0.3 s still on the way.
        ASSERT_EQ(hideIn.IsPlayerInsideCloset(), c.hideSeconds > 0.75);

        if (c.comes == Comes::Chasing) {
            monster->StartChasingPlayer();
        } else {
            // Set in both cases, so the body's state is certain and does not rest on how the
            // monster was built.
            monster->_monsterCollider->SetEnabled(c.comes == Comes::BodyOn);
            // Always against the near closet, 0.3 on its door side. When the player is in the far
            // one, 6 units along x, the monster touches a closet that does not hold him.
            monster->transform().SetPosition(near->transform().position() - engine::Vector3{0.0f, 1.05f, 0.3f});
        }
        // In the cases without a catch this runs the full 10 s, so a late catch would show as
        // well.
        EXPECT_EQ(world.RunUntil([&] { return monster->PlayerCaught(); }, 10.0), c.caught);
        if (!c.caught) continue;
        // The player's body stays out of everything else's physics.
        EXPECT_FALSE(world.player->PlayerCollider()->enabled());
        EXPECT_FALSE(monster->IsChasing());
        // The sequence lasts 4 s from the catch; the extra 0.1 s leaves room for whole frames.
        EXPECT_TRUE(world.RunUntil([&] { return world.GameOverStarted(); }, 4.1));
        EXPECT_EQ(world.app.prefs().GetInt("PlayerPrefsDeaths", 0), 1);
    }
}

TEST(EyesMonsterTest, TheChaseRunsAtThePlayerEveryFrameWithAdsHeldBack) {
    EyesWorld e;
    e.monster->gameObject().SetActive(true);
    e.monster->StartChasingPlayer();
    EXPECT_FALSE(e.world.manager->CurrentlyAdsAreAllowed());
    EXPECT_TRUE(e.Running());
    EXPECT_TRUE(e.agent().enabled());
    EXPECT_TRUE(e.agent().canMove());
    EXPECT_TRUE(e.monster->_monsterCollider->enabled());

    const float before = engine::Vector3::Distance(e.monster->transform().position(), e.world.player->transform().position());
    // Moved after the chase began, so the marker checked one frame later must come from a fresh
    // reading of the player's place.
    e.world.player->transform().SetPosition({2.0f, 0.05f, 0.0f});
    e.world.Frames(1);
    const engine::Vector3 marker = e.monster->_aiDestinationTR->position();
    EXPECT_NEAR(marker.x, e.world.player->transform().position().x, 0.05f);
    e.world.RunFor(1.0);
    const float after = engine::Vector3::Distance(e.monster->transform().position(), e.world.player->transform().position());
    // The distance starts at about 8 and the step aside adds a little to it. Falling by more than
    // 2 within a second shows the monster is closing in.
    EXPECT_LT(after, before - 2.0f);
}

TEST(EyesMonsterTest, AStopWithoutAChaseOnlyBrakes) {
    EyesWorld e;
    // Ads and the run animation are set by hand, without a chase, so the changes checked below can
    // only come from the stop itself.
    e.world.manager->SetCurrentlyAdsAreAllowed(false);
    e.monster->SetAnimationToRun();
    e.monster->StopChasingPlayer();
    EXPECT_TRUE(e.world.manager->CurrentlyAdsAreAllowed());
    EXPECT_FALSE(e.Running());
    EXPECT_FALSE(e.agent().canMove());
    EXPECT_FLOAT_EQ(e.agent().slowdownTime(), 0.5f);
    // The body and the agent stay as they were.
    EXPECT_FALSE(e.agent().enabled());
    EXPECT_FALSE(e.monster->_monsterCollider->enabled());
}

}  // namespace
}  // namespace wendrimar
