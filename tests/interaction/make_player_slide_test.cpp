/*
 * Walks a player into a slide trigger and checks the whole slide, from losing control to getting
 * it back, and that it happens once per load. SlideWorld adds the trigger, its two target
 * transforms and a furniture animator to the shared player world. WalkIn then places the player
 * inside the trigger and runs the frames that start the slide. From there the tests step frames
 * and read the controller, body, collider and camera.
 */
#include "interaction/make_player_slide.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/objects/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/animator.h"
#include "gameplay/player_move_controller.h"
#include "gameplay/player_test_world.h"

namespace wendrimar {
namespace {

using engine::Vector3;
using testing::PlayerTestWorld;

// A floor volume on the open floor behind the player's start: the slide sets the player down at
// z = -8 facing +z, so it ends 2.5 m on at z = -5.5.
struct SlideWorld : PlayerTestWorld {
    // The base class is built before these members, so app already exists here. The members follow
    // in declaration order, so volume must stay above slide.
    engine::GameObject& volume = app.CreateGameObject("Slide Trigger");
    MakePlayerSlide& slide = volume.AddComponent<MakePlayerSlide>();
    engine::GameObject& mark = app.CreateGameObject("Slide Mark");
    engine::GameObject& facing = app.CreateGameObject("Slide Facing");
    engine::GameObject& furniture = app.CreateGameObject("Furniture");
    int slideEvents = 0;

    SlideWorld() {
        volume.transform().SetPosition({2, 1, -10});
        auto& box = volume.AddComponent<engine::BoxCollider>();
        box.SetIsTrigger(true);
        // Centred on (2, 1, -10), the box spans z from -10.5 to -9.5. WalkIn's z = -10 is inside
        // it, while the mark at z = -8 is outside.
        box.SetSize({2, 2, 1});
        mark.transform().SetPosition({2, 0.05f, -8});
        facing.transform().SetPosition({2, 1.5f, 10});
        slide._playerPosOne = engine::Ref<engine::Transform>(mark.transform());
        slide._playerOrientateOne = engine::Ref<engine::Transform>(facing.transform());
        auto& animator = furniture.AddComponent<engine::Animator>();
        animator.AddParameter("Animate", engine::AnimatorParameterType::Bool);
        slide._furnituresAnimator = engine::Ref<engine::Animator>(animator);
        slide._onPlayerStartSlideEvent.AddListener(slide, &MakePlayerSlide::AnimateFurnitures);
        // Counts how often the event fires, next to the real listener that drives the furniture
        // animator.
        slide._onPlayerStartSlideEvent.AddListener(slide, [this] { ++slideEvents; });
        Frames(2);
    }
    void WalkIn() {
        PlacePlayer({2, 0.05f, -10}, 90);
        Frames(2);
    }
};

TEST(MakePlayerSlideTest, SlidesThePlayerAheadLowAndGivesControlBack) {
    SlideWorld w;
    w.WalkIn();
    ASSERT_TRUE(w.slide.slideStarted);
    PlayerMoveController& player = w.controller();
    engine::Collider& collider = *player.PlayerCollider();
    // Starts above any camera height expected here, so the first sample replaces it.
    float lowest = 10;
    while (!(player.CanReadPlayerInputs() && w.body().isKinematic() == false)) {
        // While sliding nothing the player does counts and nothing stops the body.
        EXPECT_FALSE(player.CanReadPlayerInputs());
        EXPECT_TRUE(w.body().isKinematic());
        EXPECT_FALSE(collider.enabled());
        EXPECT_TRUE(collider.isTrigger());
        // Pulls the stick backwards during the whole slide. Ending at z = -5.5 regardless shows
        // that the input was ignored.
        w.Stick(0, -1);
        lowest = std::min(lowest, w.camera().localPosition().y);
        w.Frames(1);
        // Ends the test if control never comes back; without it the loop would not stop.
        ASSERT_LT(w.app.time().time, 5.0);
    }
    w.Stick(0, 0);
    EXPECT_NEAR(lowest, MakePlayerSlide::kLowCameraHeight, 0.02f);
    EXPECT_NEAR(w.player().position().z, -5.5f, 0.05f);
    EXPECT_NEAR(w.player().position().x, 2.0f, 0.05f);
    // The camera gets eight more frames to be back at its normal height of 1.5.
    w.Frames(8);
    EXPECT_NEAR(w.camera().localPosition().y, 1.5f, 1e-4f);
    EXPECT_FALSE(player.PlayerMovesBlocked());
    EXPECT_FALSE(player.PlayerRotationBlocked());
    EXPECT_TRUE(collider.enabled());
    EXPECT_FALSE(collider.isTrigger());
    EXPECT_EQ(w.slideEvents, 1);
    EXPECT_TRUE(w.furniture.GetComponent<engine::Animator>()->GetBool("Animate"));
}

TEST(MakePlayerSlideTest, SlidesOncePerLoad) {
    SlideWorld w;
    w.WalkIn();
    // Lets the first slide finish, so the second WalkIn does not land in the middle of it.
    w.Seconds(2);
    w.WalkIn();
    w.Seconds(1);
    EXPECT_TRUE(w.controller().CanReadPlayerInputs());
    EXPECT_NEAR(w.player().position().z, -10.0f, 0.1f);  // left where it was put, no second slide
    EXPECT_EQ(w.slideEvents, 1);
}

}  // namespace
}  // namespace wendrimar
