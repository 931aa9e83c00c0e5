/*
 * Checks what MonsterWatch reports about a monster: whether it could see a given point, whether it
 * is calm and what it is doing. Both tests build the same small world, find the monster by its
 * root name and compare the answers with a table of places or with states set on the controller.
 */
#include "app/monster_watch.h"

#include <gtest/gtest.h>

#include "content/face_monster_template.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"
#include "engine/physics/box_collider.h"
#include "monsters/face_monster_ai_controller.h"
#include "support/frames.h"

namespace wendrimar {
namespace {

// The library's monster at the origin, looking along +z (its rays reach 6 m in a fan of 40
// degrees either side, its sight volume 1.8 m round the body), with a shelf-like box 3 m to its
// left that blocks the view behind it.
struct Watched {
    engine::Application app;
    FaceMonsterAIController* monster = nullptr;

    Watched() {
        monster = &BuildFaceMonster(app, nullptr, {0, 0, 0});
        engine::GameObject& shelf = app.CreateGameObject("Shelf");
        shelf.transform().SetPosition({-3, 1, 3});
        // Centred on its position, the box spans x from -3.3 to -2.7 and z from 1.5 to 4.5. The
        // line from the monster to the hidden place at (-5, 0, 4) crosses x = -3 at z = 2.4,
        // inside it.
        shelf.AddComponent<engine::BoxCollider>().SetSize({0.6f, 2.2f, 3});
        wendrimar::testing::RunFrames(app, 1, 0.02);
    }
};

TEST(MonsterWatchTest, SeesWhatItsRaysReachAheadAndWhatStandsCloseAndNothingBehindCover) {
    // The point in the open, (3, 0, 4), is 5 m away and about 37 degrees off the monster's forward
    // line, so within both reach and fan. The one to the side is about 84 degrees off.
    const struct {
        const char* place;
        engine::Vector3 at;
        bool seen;
    } cases[] = {
        {"ahead, within the rays' reach", {0, 0, 5}, true},
        {"ahead, within the margin past the reach", {0, 0, 7}, true},
        {"ahead, far beyond", {0, 0, 9}, false},
        {"behind, close to the body", {0, 0, -2}, true},
        {"behind, farther off", {0, 0, -4.5f}, false},
        {"to the side, past the fan and a turn", {5, 0, 0.5f}, false},
        {"to the front left, behind the shelf", {-5, 0, 4}, false},
        {"to the front right, in the open", {3, 0, 4}, true},
    };
    Watched w;
    auto watch = MonsterWatch::At(w.app, face_monster_template::kRootName);
    ASSERT_TRUE(watch);
    for (const auto& c : cases) EXPECT_EQ(watch->CouldSee(c.at), c.seen) << c.place;
}

TEST(MonsterWatchTest, OnlyAPatrolUnawareIsCalm) {
    Watched w;
    auto watch = MonsterWatch::At(w.app, face_monster_template::kRootName);
    ASSERT_TRUE(watch);
    EXPECT_FALSE(watch->IsCalm()) << "brought in but not yet walking its round";
    EXPECT_EQ(watch->Doing(), "standing still");
    // The watch is not made again after a change of state: it has to follow the live controller.
    w.monster->ControlFaceMonsterState(FaceMonsterState::PATROLING);
    EXPECT_TRUE(watch->IsCalm());
    EXPECT_EQ(watch->Doing(), "patrolling");
    w.monster->ControlFaceMonsterState(FaceMonsterState::CHASE_PLAYER);
    EXPECT_FALSE(watch->IsCalm());
    EXPECT_EQ(watch->Doing(), "after the player");
    EXPECT_FALSE(MonsterWatch::At(w.app, "Shelf")) << "a shelf is no monster";
}

}  // namespace
}  // namespace wendrimar
