/*
 * Plays the first eyes monster chase from its entrance to its end and checks the state just before
 * and just after each scheduled moment. The world holds the monster, three doors, a light, a
 * camera and an end collider, all passed to the manager before the first frame. Starting the chase
 * sets the zero of the clock, and the end test sets it again so that its times count from the end
 * call. The entrance must run its course before an end call has any effect.
 */
#include <gtest/gtest.h>

#include "engine/objects/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/particle_effect.h"
#include "setpieces/eyes_monster_chases.h"
#include "interaction/rotating_door.h"
#include "monsters/eyes_monster_ai_controller.h"
#include "monsters/monster_test_world.h"

namespace wendrimar {
namespace {

using testing::MonsterWorld;

// The collider is also listed in the door's own colliders, which is how the end test can watch the
// door switch it off and how the door knows its leaf.
RotatingDoor& TestDoor(engine::Application& app, engine::Transform* parent, const std::string& name,
                       engine::Vector3 at) {
    engine::GameObject& go = app.CreateGameObject(name, parent);
    go.transform().SetPosition(at);
    auto& collider = go.AddComponent<engine::BoxCollider>();
    collider.SetSize({1.2f, 2.2f, 0.1f});
    auto& door = go.AddComponent<RotatingDoor>();
    door._transformToRotate = engine::Ref<engine::Transform>(go.transform());
    door._onOpenedLocalRotation = {0.0f, -95.0f, 0.0f};
    door._doorColliders.emplace_back(collider);
    return door;
}

// The first chase's objects around a player standing at the origin.
struct ChaseWorld {
    MonsterWorld world;
    EyesMonsterAIController* monster = nullptr;
    RotatingDoor* endDoor = nullptr;
    engine::GameObject* endCollider = nullptr;
    engine::GameObject* light = nullptr;
    engine::GameObject* camera = nullptr;

    ChaseWorld() {
        world.Load([this](MonsterWorld& w, engine::Transform* root) {
            EyesMonsterSetup setup;
            // The monster starts 2.75 below the floor; the entrance lifts it to height 0 and the
            // end sinks it back to the same depth.
            setup.position = {-3.0f, -2.75f, 1.0f};
            setup.facing = {0.0f, 0.0f, -1.0f};
            monster = &BuildEyesMonster(w.app, root, setup, w.rig);
            endDoor = &TestDoor(w.app, root, "Room42Exit", {0.0f, 1.1f, 30.0f});
            endCollider = &w.app.CreateGameObject("R43Collider", root);
            light = &w.app.CreateGameObject("TempLight", root);
            camera = &w.app.CreateGameObject("IntroCam", root);
            camera->SetActive(false);
        });
        auto* vfx = monster->transform().Find(monster_templates::kEyesSpawnVfxName);
        // The root given to the loading callback is out of scope here, so the parent for the two
        // remaining doors is looked up by name.
        engine::Transform* root = &world.app.Find("Monsters")->transform();
        // The values are matched by position. The three doors have the same type, so swapping two
        // of them would still compile and give the wrong door to the chase.
        world.manager->SetRoom37Refs({
            engine::Ref<EyesMonsterAIController>(monster), engine::Ref<engine::Transform>(monster->transform()),
            engine::Ref<engine::ParticleEffect>(vfx->gameObject().GetComponent<engine::ParticleEffect>()),
            engine::Ref<engine::GameObject>(camera),
            engine::Ref<RotatingDoor>(TestDoor(world.app, root, "Room36Exit", {0.0f, 1.1f, -1.0f})),
            engine::Ref<RotatingDoor>(TestDoor(world.app, root, "Room37Exit", {0.0f, 1.1f, 7.0f})),
            engine::Ref<RotatingDoor>(endDoor), engine::Ref<engine::GameObject>(endCollider),
            engine::Ref<engine::GameObject>(light)});
        // Switched off before the start, so finding it active at 13.1 s shows that the chase armed
        // it.
        endCollider->SetActive(false);
        world.Frames(1);
    }
    // True while both blocks hold; lifting either one makes it false.
    bool Blocked() { return world.player->PlayerMovesBlocked() && world.player->PlayerRotationBlocked(); }
    double t0 = 0.0;
    void Start() {
        t0 = world.app.time().time;
        world.manager->OnStartEyesMonsterChase(true);
    }
    // Counts from t0, so setting t0 again moves the meaning of every later offset. An offset
    // already passed runs nothing.
    void RunTo(double seconds) {
        while (world.app.time().time - t0 < seconds - 1e-6) world.app.RunFrame(testing::kMonsterFrame);
    }
};

TEST(EyesChaseTest, TheEntranceHoldsThePlayerThenLetsTheMonsterRunAndArmsTheEnd) {
    ChaseWorld c;
    c.Start();
    EXPECT_TRUE(c.Blocked());
    EXPECT_FALSE(c.world.player->CanReadPlayerInputs());
    EXPECT_TRUE(c.monster->gameObject().activeSelf());
    EXPECT_TRUE(c.light->activeSelf());

    // The pair 10.7 and 10.8 encloses the release at 10.75 s. Adding 0.75 s gives 11.5 s for the
    // end of the lunge, enclosed in turn by 11.45 and 11.55.
    c.RunTo(10.7);
    EXPECT_TRUE(c.Blocked());
    EXPECT_FALSE(c.camera->activeSelf());  // shown from 2.5 s to 8.5 s
    EXPECT_NEAR(c.monster->transform().position().y, 0.0f, 1e-3f);
    c.RunTo(10.8);
    EXPECT_FALSE(c.Blocked());
    EXPECT_TRUE(c.world.player->CanReadPlayerInputs());
    EXPECT_FALSE(c.light->activeSelf());

    // The chase starts when the two-second lunge ends, 0.75 s after the player is let go.
    c.RunTo(11.45);
    EXPECT_FALSE(c.monster->IsChasing());
    c.RunTo(11.55);
    EXPECT_TRUE(c.monster->IsChasing());

    // The monster has been chasing since about 11.5 s, but the manager counts the chase as
    // running, and turns on the end collider, about 1.5 s later.
    c.RunTo(13.0);
    EXPECT_FALSE(c.world.manager->chases.As<EyesMonsterChases>()->ChaseRunning(true));
    EXPECT_FALSE(c.endCollider->activeSelf());
    c.RunTo(13.1);
    EXPECT_TRUE(c.world.manager->chases.As<EyesMonsterChases>()->ChaseRunning(true));
    EXPECT_TRUE(c.endCollider->activeSelf());
}

TEST(EyesChaseTest, AnEndDuringTheEntranceStartsNothingAndTheChaseIsStillArmed) {
    ChaseWorld c;
    c.Start();
    c.RunTo(5.0);
    // At 5 s the chase is not yet running, so this end must be ignored rather than remembered: at
    // 13.1 s the chase runs and no end is under way.
    c.world.manager->CheckPlayerFinishedEyeMonsterChase(true);
    c.RunTo(13.1);
    EXPECT_TRUE(c.world.manager->chases.As<EyesMonsterChases>()->ChaseRunning(true));
    EXPECT_FALSE(c.world.manager->chases.As<EyesMonsterChases>()->ChaseEnding(true));
}

TEST(EyesChaseTest, TheEndRunsOnceShutsTheDoorAndRemovesTheMonster) {
    ChaseWorld c;
    c.Start();
    c.RunTo(13.1);
    // This reference turns false once the monster is destroyed, so it can be tested after 5.3 s,
    // when the plain pointer must no longer be used.
    engine::Ref<EyesMonsterAIController> monster(c.monster);
    engine::Collider* doorCollider = c.endDoor->_doorColliders.front().Get();

    c.t0 = c.world.app.time().time;
    c.world.manager->CheckPlayerFinishedEyeMonsterChase(true);
    // The second call arrives while the end is under way; the single forced door close counted
    // below shows that it started nothing.
    c.world.manager->CheckPlayerFinishedEyeMonsterChase(true);
    EXPECT_TRUE(c.world.manager->chases.As<EyesMonsterChases>()->ChaseEnding(true));
    EXPECT_FALSE(c.world.manager->chases.As<EyesMonsterChases>()->ChaseRunning(true));
    EXPECT_FALSE(c.monster->IsChasing());
    EXPECT_TRUE(c.Blocked());

    c.RunTo(3.7);
    EXPECT_TRUE(doorCollider->enabled());
    c.RunTo(3.8);
    EXPECT_FALSE(doorCollider->enabled());  // the flagged close switches the leaf off first
    EXPECT_NEAR(c.monster->transform().position().y, -2.75f, 1e-3f);
    c.RunTo(4.55);
    EXPECT_FALSE(c.Blocked());
    // The monster outlives the player's release by more than half a second and is destroyed
    // between 5.2 s and 5.3 s.
    c.RunTo(5.2);
    EXPECT_TRUE(monster);
    c.RunTo(5.3);
    EXPECT_FALSE(monster);
    EXPECT_EQ(c.world.TraceCount("door", "Room42Exit (forced)"), 1);

    // Run again, the end finds nothing left to end.
    c.world.manager->PlayerFinishedEyesMonsterChase(true);
    // Six seconds outlast the whole end, about 5.3 s, so a repeated door close would have been
    // recorded by now.
    c.world.RunFor(6.0);
    EXPECT_EQ(c.world.TraceCount("door", "Room42Exit (forced)"), 1);
}

}  // namespace
}  // namespace wendrimar
