#include "monsters/eyes_monster_ai_controller.h"

#include <gtest/gtest.h>

#include "content/world_item_templates.h"
#include "engine/animator.h"
#include "engine/collision.h"
#include "interaction/hide_in_closet_controller.h"
#include "engine/collider.h"
#include "engine/feedback_player.h"
#include "engine/nav_mesh_agent.h"
#include "engine/preferences.h"
#include "monsters/monster_test_world.h"

namespace wendrimar {
namespace {

using testing::MonsterWorld;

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
    int Deaths() { return world.app.prefs().GetInt("PlayerPrefsDeaths", 0); }
    // Puts the monster's body against the player's.
    void Touch() { monster->transform().SetPosition(world.player->transform().position() + engine::Vector3{0.0f, 0.0f, 0.5f}); }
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
             e.monster->StartChasingPlayer();
             e.monster->StopChasingPlayer();
         }},
        {"never started, body switched on",
         [](EyesWorld& e) { e.monster->_monsterCollider->SetEnabled(true); }},
        {"under the wand's protection", [](EyesWorld& e) {
             e.world.manager->SetPlayerIsProtectedByMagicWand(true);
             e.monster->_monsterCollider->SetEnabled(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EyesWorld e;
        c.arrange(e);
        e.Touch();
        ASSERT_TRUE(e.world.RunUntil([&] { return e.monster->PlayerCaught(); }, 1.0));
        const double caught = e.world.app.time().time;
        EXPECT_FALSE(e.monster->IsChasing());
        EXPECT_TRUE(e.world.player->PlayerMovesBlocked());
        EXPECT_TRUE(e.world.manager->CurrentlyAdsAreAllowed());

        // A second touch during the sequence changes nothing.
        e.Away();
        e.world.Frames(3);
        e.Touch();
        ASSERT_TRUE(e.world.RunUntil([&] { return e.world.GameOverStarted(); }, 5.0));
        EXPECT_NEAR(e.world.app.time().time - caught, 4.0, 0.05);
        EXPECT_EQ(e.monster->_killPlayerFeedback->playCount(), 1);
        e.world.RunFor(6.0);
        EXPECT_EQ(e.Deaths(), 1);
    }
}

TEST(EyesMonsterTest, AClosetGivesNoCover) {
    EyesWorld e;
    engine::GameObject& holder = e.world.app.CreateGameObject("Closets");
    HideInClosetController* closet = &WorldItemTemplates::Closet(e.world.app, &holder.transform(), "Closet", {0.0f, 0.0f, 1.0f},
                                         {0.0f, 0.0f, -1.0f});
    e.world.Frames(2);
    closet->InteractWithObject();
    e.world.RunFor(1.5);
    ASSERT_TRUE(closet->IsPlayerInsideCloset());
    // The closet takes the player out of the physics; the touch is handed over as it would come.
    engine::Collision touch;
    touch.collider = e.world.player->PlayerCollider().Get();
    e.monster->OnCollisionEnter(touch);
    EXPECT_TRUE(e.monster->PlayerCaught());
    EXPECT_TRUE(e.world.RunUntil([&] { return e.world.GameOverStarted(); }, 5.0));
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
    e.world.player->transform().SetPosition({2.0f, 0.05f, 0.0f});
    e.world.Frames(1);
    const engine::Vector3 marker = e.monster->_aiDestinationTR->position();
    EXPECT_NEAR(marker.x, e.world.player->transform().position().x, 0.05f);
    e.world.RunFor(1.0);
    const float after = engine::Vector3::Distance(e.monster->transform().position(), e.world.player->transform().position());
    EXPECT_LT(after, before - 2.0f);
}

TEST(EyesMonsterTest, AStopWithoutAChaseOnlyBrakes) {
    EyesWorld e;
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
