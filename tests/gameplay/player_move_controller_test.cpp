/*
 * Drives a simulated player by stick, look and sprint input, or by direct calls on the controller,
 * and checks the resulting body velocity, camera pitch and controller flags. The usual path is to
 * place the player in a `PlayerTestWorld`, set an input, run frames of 0.02 s and then read the
 * state, because input acts once frames run. Tests that loop over cases build a new world for
 * each, so no momentum, stamina or setting carries over. Saved settings must be written before the
 * first frame, or be reloaded explicitly.
 */
#include "gameplay/player_move_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/player_template.h"
#include "engine/audio/audio_source.h"
#include "engine/diagnostics/debug_draw.h"
#include "engine/files/preferences.h"
#include "engine/maths/mathf.h"
#include "engine/maths/random.h"
#include "engine/objects/transform.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/foot_steps_player.h"
#include "gameplay/player_stats_controller.h"
#include "gameplay/player_test_world.h"

namespace wendrimar::testing {
namespace {

using engine::Vector3;

constexpr float kGravityStep = 9.81f * 0.02f;  // speed gravity adds in one physics step
// The move impulse sets the speed exactly; the floor's friction (0.6 against the building) then
// takes up to this much off within the same physics step, before the velocity can be read (none
// in the odd step where the resting contact lapses).
constexpr float kFrictionLoss = 0.6f * kGravityStep;

// The band is lopsided because friction can just take speed away. For an asked speed of 4.5 it
// accepts about 4.35 to 4.501: one step's friction of about 0.118 plus 0.03 of slack below, and
// almost nothing above.
void ExpectSpeed(float actual, float asked) {
    EXPECT_LE(actual, asked + 1e-3f);
    EXPECT_GE(actual, asked - kFrictionLoss - 0.03f);
}

// Leaves out y, so that falling does not count as walking speed.
float Horizontal(Vector3 v) {
    return std::sqrt(v.x * v.x + v.z * v.z);
}
// Euler angles are read back as 0 to 360, so looking up by 60 degrees arrives as 300. Values above
// 180 are shifted down by 360, which gives -60 and lets limits be compared by absolute value.
float SignedPitch(const engine::Transform& camera) {
    float x = camera.localEulerAngles().x;
    return x > 180.0f ? x - 360.0f : x;
}

class PlayerMoveTest : public ::testing::Test {
protected:
    // An open stretch of floor with 15 m free ahead.
    static constexpr Vector3 kOpenFloor{0.0f, 0.0f, -15.0f};

    void SetUp() override {
        world.PlacePlayer(kOpenFloor);
        // Lets the body settle on the floor and the ground check run, so each test on this fixture
        // starts from a grounded player at rest.
        world.Frames(10);
    }
    PlayerMoveController& player() { return world.controller(); }

    PlayerTestWorld world;
};

// ---------------------------------------------------------------------------------------------
// Walking and stopping

TEST_F(PlayerMoveTest, WalksForwardAtMoveSpeedOnTheGround) {
    world.Stick(0, 1);
    world.Seconds(1);
    Vector3 v = world.body().velocity();
    ExpectSpeed(v.z, player().PlayerMoveSpeed());
    EXPECT_NEAR(v.x, 0.0f, 1e-3f);
    EXPECT_TRUE(player().IsGrounded());
    EXPECT_TRUE(player().IsPlayerWalking());
    EXPECT_FALSE(player().IsPlayerSprinting());
}

TEST_F(PlayerMoveTest, DiagonalInputIsNoFasterThanStraightInput) {
    // The raw input has a length of about 1.41. Without a limit on it the body would move about 41
    // percent faster than straight ahead, which `ExpectSpeed` rejects.
    world.Stick(1, 1);
    world.Seconds(0.5);
    ExpectSpeed(Horizontal(world.body().velocity()), player().PlayerMoveSpeed());
}

TEST_F(PlayerMoveTest, ReleasingTheStickStopsTheBodyDeadOnceAndThenLetsItFall) {
    struct Case {
        const char* where;
        float height;
    };
    for (Case c : {Case{"on the ground", 0.0f}, Case{"in the air", 4.0f}}) {
        SCOPED_TRACE(c.where);
        PlayerTestWorld w;
        w.PlacePlayer(kOpenFloor + Vector3(0, c.height, 0));
        w.Stick(0, 1);
        // The stick has to be held for a few frames first, since the stop is triggered by going
        // from held to released.
        w.Frames(5);
        w.body().SetVelocity({1.5f, 0.0f, 2.0f});  // some momentum to lose
        w.Stick(0, 0);
        // The release is read in one frame's Update and acted on in the next physics step.
        ASSERT_TRUE(w.RunUntil([&] { return Horizontal(w.body().velocity()) < 1e-4f; }, 0.1));
        // On the floor the contact holds the body up; in the air one step of gravity shows.
        EXPECT_NEAR(w.body().velocity().y, c.height > 0 ? -kGravityStep : 0.0f, 0.05f);
        if (c.height > 0) {
            // Falling on: the velocity is not zeroed again, so gravity keeps adding to it.
            float before = w.body().velocity().y;
            // Five steps add about 0.98 to the falling speed. If the stop were repeated each step,
            // the speed would stay near one step's 0.196 and the next check would fail.
            w.Frames(5);
            EXPECT_NEAR(w.body().velocity().y, before - 5 * kGravityStep, 0.01f);
        }
        EXPECT_FALSE(w.controller().IsPlayerWalking());
    }
}

TEST_F(PlayerMoveTest, InTheAirHeldInputChangesNothingAndCutsTheFootsteps) {
    world.PlacePlayer(kOpenFloor + Vector3(0, 5, 0));
    // One frame in the air lets the controller notice that it has left the ground before momentum
    // and input are given.
    world.Frames(1);
    world.body().SetVelocity({2.0f, 0.0f, 0.0f});
    world.Stick(0, 1);
    engine::AudioSource& steps = *world.footsteps().ActiveSettings().SFXPlayer;
    // Started by hand, so that there is a sound to cut; the count must go from 1 to 0.
    steps.PlayOneShot(engine::AudioClip("Step 1", 0.3f));
    ASSERT_EQ(steps.playingOneShots(), 1);
    world.Frames(10);
    ASSERT_FALSE(player().IsGrounded());
    Vector3 v = world.body().velocity();
    EXPECT_NEAR(v.x, 2.0f, 1e-3f);
    EXPECT_NEAR(v.z, 0.0f, 1e-3f);
    // Ten steps of free fall reach about -1.96. Asking for half of that is enough to show that
    // gravity is not being cancelled by the held input.
    EXPECT_LT(v.y, -kGravityStep * 5);
    EXPECT_EQ(steps.playingOneShots(), 0);
}

// ---------------------------------------------------------------------------------------------
// Sprinting

TEST_F(PlayerMoveTest, SprintDrivesForwardAtFullInputWhateverTheStickSays) {
    struct Case {
        float stickY;
        bool exhausted;
        float speed;
    };
    // The first three rows expect the same 4.5 for a centred, a backward and a slight forward
    // stick. With no run power left the body still drives forward, but at 2.75 and without
    // counting as sprinting.
    for (Case c : {Case{0.0f, false, 4.5f}, Case{-1.0f, false, 4.5f}, Case{0.3f, false, 4.5f},
                   Case{0.0f, true, 2.75f}, Case{-1.0f, true, 2.75f}}) {
        SCOPED_TRACE(::testing::Message() << "stick " << c.stickY << " exhausted " << c.exhausted);
        PlayerTestWorld w;
        w.PlacePlayer(kOpenFloor);
        w.Frames(5);
        // Emptied before sprint is pressed, so the whole second is run exhausted and no faster
        // stretch precedes it.
        if (c.exhausted) w.stats()._runPower = 0.0f;
        w.Stick(0, c.stickY);
        w.Sprint(true);
        // At 4.5 a second the player covers about 4.5 m, well inside the 15 m of free floor, so no
        // wall can disturb the reading.
        w.Seconds(1);
        Vector3 v = w.body().velocity();
        ExpectSpeed(v.z, c.speed);
        EXPECT_NEAR(v.x, 0.0f, 1e-3f);
        EXPECT_EQ(w.controller().IsPlayerSprinting(), !c.exhausted);
    }
}

// ---------------------------------------------------------------------------------------------
// Steps, walls and slopes

TEST_F(PlayerMoveTest, ClimbsALowStepButNotAnObstacleThatReachesTheUpperRay) {
    struct Case {
        const char* what;
        float laneX;
        float frontZ;
        bool climbed;
    };
    for (Case c : {Case{"0.2 m step", PlayerTestWorld::kStepX, PlayerTestWorld::kStepFrontZ, true},
                   Case{"0.5 m obstacle", PlayerTestWorld::kObstacleX,
                        PlayerTestWorld::kObstacleFrontZ, false}}) {
        SCOPED_TRACE(c.what);
        PlayerTestWorld w;
        // Starts one metre short of the front face, which leaves a clear approach before contact.
        w.PlacePlayer({c.laneX, 0, c.frontZ - 1.0f});
        w.Frames(5);
        w.Stick(0, 1);
        bool everClimbing = false;
        for (int i = 0; i < 100; ++i) {
            w.Frames(1);
            // The flag is collected frame by frame because climbing may already be over by the
            // last frame, when a single look would miss it.
            everClimbing = everClimbing || w.controller()._playerIsClimbingStep;
        }
        Vector3 feet = w.player().position();
        EXPECT_EQ(everClimbing, c.climbed);
        if (c.climbed) {
            // Half a metre past the front shows that the player went on over the step, and the
            // height check shows that it stands on top.
            EXPECT_GT(feet.z, c.frontZ + 0.5f);
            EXPECT_NEAR(feet.y, PlayerTestWorld::kStepHeight, 0.03f);
        } else {
            EXPECT_LT(feet.z, c.frontZ);
            EXPECT_NEAR(feet.y, 0.0f, 0.03f);
        }
    }
}

TEST_F(PlayerMoveTest, StepRaysShowOnTheDebugDrawingWhenAsked) {
    world.app.debugDraw().SetEnabled(true);
    world.Stick(0, 1);
    world.Frames(5);
    // Debug drawing is on and the player is walking, yet nothing may be drawn until
    // `_showStepsCheckRays` is set.
    EXPECT_TRUE(world.app.debugDraw().Primitives().empty());
    world.PlacePlayer({PlayerTestWorld::kStepX, 0, PlayerTestWorld::kStepFrontZ - 1.0f});
    player()._showStepsCheckRays = true;
    world.Frames(40);
    int lower = 0, upper = 0;
    for (const auto& p : world.app.debugDraw().Primitives()) {
        // The two rays are told apart by colour alone: green for the lower, red for the upper.
        // Changing a colour in the controller breaks this count.
        if (p.color == engine::DebugDraw::Color::green()) ++lower;
        if (p.color == engine::DebugDraw::Color::red()) ++upper;
    }
    EXPECT_GT(lower, 0);
    EXPECT_GT(upper, 0);
}

TEST_F(PlayerMoveTest, StrafingIntoAStepNeverClimbsIt) {
    world.PlacePlayer({PlayerTestWorld::kSideStepFaceX - 1.0f, 0, 0});
    world.Frames(5);
    world.Stick(1, 0.04f);  // forward input below the climbing threshold
    for (int i = 0; i < 100; ++i) {
        world.Frames(1);
        ASSERT_FALSE(player()._playerIsClimbingStep) << "frame " << i;
    }
    // Guards the other half of the claim: the player may not get past the face by some way other
    // than climbing.
    EXPECT_LT(world.player().position().x, PlayerTestWorld::kSideStepFaceX);
}

TEST_F(PlayerMoveTest, StandingOnASlopeDisablesClimbing) {
    // The small lift of 0.02 lets the player drop onto the ramp instead of starting inside its
    // surface.
    world.PlacePlayer(PlayerTestWorld::RampSurface(1.5f) + Vector3(0, 0.02f, 0));
    world.Frames(5);
    world.Stick(0, 1);
    bool everOnSlope = false;
    for (int i = 0; i < 150; ++i) {
        world.Frames(1);
        // Remembers whether a slope was seen at all. Without this the loop would also pass when
        // slope detection does nothing, because its inner check would be skipped every frame.
        everOnSlope = everOnSlope || player()._isOnSlope;
        if (player()._isOnSlope) {
            ASSERT_FALSE(player()._playerIsClimbingStep) << "frame " << i;
        }
    }
    EXPECT_TRUE(everOnSlope);
}

TEST_F(PlayerMoveTest, FlatFloorIsNoSlope) {
    // Relies on the ten frames in `SetUp`, after which the ground and slope checks have already
    // run on level floor.
    EXPECT_FALSE(player()._isOnSlope);
    EXPECT_TRUE(player().IsGrounded());
}

// ---------------------------------------------------------------------------------------------
// Looking

TEST_F(PlayerMoveTest, PitchStaysWithinSixtyDegreesUpAndDown) {
    // Look input and pitch have opposite signs: a positive `lookY` turns the view up, which is a
    // negative pitch.
    struct Case {
        float lookY;
        float settlesAt;  // signed pitch, negative is up
    };
    // The last two are flicks far larger than the distance to a limit in a single frame.
    for (Case c : {Case{1.0f, -60.0f}, Case{-1.0f, 60.0f}, Case{30.0f, -60.0f}, Case{-30.0f, 60.0f},
                   Case{100.0f, -60.0f}, Case{-100.0f, 60.0f}}) {
        SCOPED_TRACE(::testing::Message() << "look y " << c.lookY);
        PlayerTestWorld w;
        w.PlacePlayer(kOpenFloor);
        w.Look(0, c.lookY);
        for (int i = 0; i < 100; ++i) {
            w.Frames(1);
            float pitch = SignedPitch(w.camera());
            // Checked in each frame and not just at the end, so that an overshoot corrected one
            // frame later is still caught.
            ASSERT_LE(std::fabs(pitch), 60.0f + 1e-3f) << "frame " << i;
        }
        EXPECT_NEAR(SignedPitch(w.camera()), c.settlesAt, 1e-3f);
    }
}

TEST_F(PlayerMoveTest, YawIsUnlimitedAndTurnsTheWholeBody) {
    world.Look(10, 0);  // the default yaw sensitivity 85 x 10 x 0.02 = 17 degrees a frame
    float previous = world.player().eulerAngles().y;
    float turned = 0.0f;
    for (int i = 0; i < 60; ++i) {
        world.Frames(1);
        float now = world.player().eulerAngles().y;
        // `DeltaAngle` gives the shortest signed turn, which carries the check across the wrap:
        // frame 21 ends at 357 degrees and frame 22 at 14, still a difference of 17.
        ASSERT_NEAR(engine::Mathf::DeltaAngle(previous, now), 17.0f, 1e-2f) << "frame " << i;
        turned += engine::Mathf::DeltaAngle(previous, now);
        previous = now;
    }
    // 60 frames of 17 degrees make 1020, almost three full turns, so any yaw limit would show.
    EXPECT_NEAR(turned, 1020.0f, 0.5f);
    // The camera hangs on the body and must not turn sideways on its own; all of the yaw belongs
    // to the body.
    EXPECT_NEAR(world.camera().localEulerAngles().y, 0.0f, 1e-3f);
}

// A look pad, a script or the settings can hand over numbers far past any swipe; the view stays
// a view (finite, pitch within its limits) and the player stays on the floor.
TEST(PlayerLookInputTest, AHugeLookInputKeepsTheViewFiniteAndThePlayerOnTheFloor) {
    struct Case {
        const char* sensitivity;  // both axes; nullptr: the defaults
        float x;
        float y;
    };
    // The largest float is about 3.4e38, so 1e38 times the default yaw sensitivity of 85 no longer
    // fits. The last row stays finite but still asks for 680000 degrees of yaw in one frame.
    for (Case c : {Case{nullptr, 1e38f, 0.0f}, Case{nullptr, -3e38f, 0.0f},
                   Case{nullptr, 0.0f, 1e38f}, Case{nullptr, 3e38f, -3e38f},
                   Case{"100000000000000000000000000000000000000", 1.0f, -1.0f},
                   Case{nullptr, 4e5f, 4e5f}}) {
        SCOPED_TRACE(::testing::Message() << (c.sensitivity ? c.sensitivity : "defaults") << ": "
                                          << c.x << " / " << c.y);
        PlayerTestWorld w;
        // Written before any frame runs, because the controller reads the settings at its start
        // and does not notice later changes by itself.
        if (c.sensitivity) {
            w.app.prefs().SetString("last_Saved_X_Rot", c.sensitivity);
            w.app.prefs().SetString("last_Saved_Y_Rot", c.sensitivity);
        }
        w.PlacePlayer({0.0f, 0.0f, -15.0f});
        w.Frames(5);
        w.Look(c.x, c.y);
        w.Seconds(1.0);
        const float yaw = w.player().eulerAngles().y;
        const float pitch = SignedPitch(w.camera());
        EXPECT_TRUE(std::isfinite(yaw)) << yaw;
        EXPECT_TRUE(std::isfinite(pitch)) << pitch;
        EXPECT_LE(std::fabs(pitch), 60.0f + 1e-3f);
        EXPECT_NEAR(w.player().position().y, 0.0f, 0.1f);
        EXPECT_TRUE(w.controller().IsGrounded());
    }
}

// The script driver aims with this input; a change to the look that forgets it shows here.
TEST(PlayerLookInputTest, TheInputAskedForATurnMakesThatTurnInOneFrame) {
    struct Case {
        const char* sensitivity;  // both axes; nullptr: the defaults
        float yaw;
        float pitch;  // positive looks down
        // A factor on the asked turn: 1 expects it in full, 0 expects no movement.
        float turns;  // what the body and camera then turn by, each
    };
    for (Case c : {Case{nullptr, 12.0f, 0.0f, 1.0f}, Case{nullptr, -12.0f, 0.0f, 1.0f},
                   Case{nullptr, 0.0f, 8.0f, 1.0f}, Case{nullptr, 0.0f, -8.0f, 1.0f},
                   Case{"40", 5.0f, -3.0f, 1.0f}, Case{"300", -7.5f, 20.0f, 1.0f},
                   // A look switched off in the settings turns by nothing, whatever is asked.
                   Case{"0", 12.0f, 8.0f, 0.0f}}) {
        SCOPED_TRACE(::testing::Message() << (c.sensitivity ? c.sensitivity : "defaults") << ": "
                                          << c.yaw << " / " << c.pitch);
        PlayerTestWorld w;
        if (c.sensitivity) {
            w.app.prefs().SetString("last_Saved_X_Rot", c.sensitivity);
            w.app.prefs().SetString("last_Saved_Y_Rot", c.sensitivity);
        }
        // The controller must have read its sensitivities before `LookInputFor` can work with
        // them.
        w.Frames(1);
        const float yawBefore = w.player().eulerAngles().y;
        // The inverse of the look: it takes degrees and returns the input that yields them in one
        // frame. At the default yaw sensitivity, 12 degrees need about 7.06, since 7.06 x 85 x
        // 0.02 is 12.
        const engine::Vector2 input = w.controller().LookInputFor(c.yaw, c.pitch);
        // With a sensitivity of 0 no input can produce the turn, and a plain division would give
        // infinity or NaN. The result has to stay finite there too.
        ASSERT_TRUE(std::isfinite(input.x) && std::isfinite(input.y));
        w.Look(input.x, input.y);
        w.Frames(1);
        EXPECT_NEAR(engine::Mathf::DeltaAngle(yawBefore, w.player().eulerAngles().y),
                    c.yaw * c.turns, 1e-3f);
        // The camera starts level, so its pitch afterwards is the turn itself. Asking for a
        // positive pitch looks down, so the returned y has to be negative.
        EXPECT_NEAR(SignedPitch(w.camera()), c.pitch * c.turns, 1e-3f);
    }
}

TEST_F(PlayerMoveTest, RotationBlockStopsLookingButNotInputReading) {
    player().SetPlayerRotationBlocked(true);
    world.Look(5, 5);
    world.Stick(0, 1);
    world.Seconds(0.5);
    EXPECT_NEAR(world.player().eulerAngles().y, 0.0f, 1e-3f);
    EXPECT_NEAR(SignedPitch(world.camera()), 0.0f, 1e-3f);
    // The forward speed shows that the stick is still read and acted on while the view is held.
    EXPECT_GT(world.body().velocity().z, 2.0f);
}

// ---------------------------------------------------------------------------------------------
// Freezing

TEST_F(PlayerMoveTest, WithInputReadingOffTheLastInputKeepsActing) {
    world.Stick(0, 1);
    world.Frames(10);
    // From here on the controller keeps the forward stick it last read, so the release and the
    // sprint set next go unnoticed.
    player().SetCanReadPlayerInputs(false);
    world.Stick(0, 0);
    world.Sprint(true);
    world.Seconds(1);
    ExpectSpeed(world.body().velocity().z, player().PlayerMoveSpeed());
    EXPECT_FALSE(player().IsPlayerSprinting());
    // Blocking movement ends the walk; reading again takes the released stick and the sprint.
    player().SetPlayerMovesBlocked(true);
    world.Frames(2);
    EXPECT_FALSE(player().IsPlayerWalking());
    player().SetPlayerMovesBlocked(false);
    player().SetCanReadPlayerInputs(true);
    // No frame has run since reading was switched back on, so sprint is already up when input is
    // next read. Left held, it would drive the body forward even with a centred stick, and the
    // final stop would fail.
    world.Sprint(false);
    world.Frames(3);
    EXPECT_LT(Horizontal(world.body().velocity()), 1e-3f);
}

TEST_F(PlayerMoveTest, BlockedMovementLeavesTheBodyAloneButKeepsGroundChecks) {
    player().SetPlayerMovesBlocked(true);
    world.Stick(0, 1);
    world.Seconds(0.5);
    EXPECT_LT(Horizontal(world.body().velocity()), 1e-3f);
    EXPECT_FALSE(player().IsPlayerWalking());
    EXPECT_TRUE(player().IsGrounded());
}

// ---------------------------------------------------------------------------------------------
// Scripted turns and jumps

enum class TurnForm { Point, Target, TargetWithTime };

// `release` tells whether the player is freed afterwards. `turnSeconds` spans both turns in
// sequence: 0.75 with the default timing, or 2.0 when each turn is given 1.0.
struct TurnCase {
    TurnForm form;
    bool release;
    float turnSeconds;  // body turn plus camera turn
};

class PlayerTurnTest : public PlayerMoveTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(PlayerTurnTest, TurnsBodyThenCameraAndFreesOnlyWhenAsked) {
    const TurnCase c = GetParam();
    constexpr float kReleaseTime = 1.0f;
    constexpr float kMargin = 0.1f;
    // Straight to the right, so the body must end at yaw 90, and raised, so the camera has a pitch
    // of its own to make.
    const Vector3 aim = world.player().position() + Vector3(6, 1.5f + 2.0f, 0);  // right, above
    engine::GameObject& target = world.app.CreateGameObject("Turn Target");
    target.transform().SetPosition(aim);
    player().SetCanReadPlayerInputs(false);  // the turn must leave this as it finds it

    switch (c.form) {
        case TurnForm::Point:
            player().ForcePlayerOrientationTowardsATarget(aim, c.release, kReleaseTime);
            break;
        case TurnForm::Target:
            player().ForcePlayerOrientationTowardsATarget(target.transform(), c.release,
                                                          kReleaseTime);
            break;
        case TurnForm::TargetWithTime:
            player().ForcePlayerOrientationTowardsATarget(target.transform(), c.release,
                                                          kReleaseTime, c.turnSeconds / 2);
            break;
    }
    // Both blocks must hold as soon as the call returns, before any frame has run.
    EXPECT_TRUE(player().PlayerMovesBlocked());
    EXPECT_TRUE(player().PlayerRotationBlocked());

    world.Seconds(c.turnSeconds + kMargin);
    EXPECT_NEAR(world.player().eulerAngles().y, 90.0f, 0.5f);
    Vector3 toAim = (aim - world.camera().position()).normalized();
    // A dot product above 0.9999 means the view is within about 0.8 degrees of the target.
    EXPECT_GT(Vector3::Dot(world.camera().forward(), toAim), 0.9999f);

    // Stops just short of the release. With a turn of 0.75 s the clock stands at 1.65 s and the
    // release is due at 1.75 s; the next wait goes to 1.85 s, just past it.
    world.Seconds(kReleaseTime - 2 * kMargin);
    EXPECT_TRUE(player().PlayerMovesBlocked());
    EXPECT_TRUE(player().PlayerRotationBlocked());
    world.Seconds(2 * kMargin);
    EXPECT_EQ(player().PlayerMovesBlocked(), !c.release);
    EXPECT_EQ(player().PlayerRotationBlocked(), !c.release);
    // A longer wait catches a release that comes late in the cases where none was asked for.
    world.Seconds(3);
    EXPECT_EQ(player().PlayerMovesBlocked(), !c.release);
    EXPECT_FALSE(player().CanReadPlayerInputs());
}

INSTANTIATE_TEST_SUITE_P(Forms, PlayerTurnTest,
                         ::testing::Values(TurnCase{TurnForm::Point, false, 0.75f},
                                           TurnCase{TurnForm::Point, true, 0.75f},
                                           TurnCase{TurnForm::Target, false, 0.75f},
                                           TurnCase{TurnForm::Target, true, 0.75f},
                                           TurnCase{TurnForm::TargetWithTime, false, 2.0f},
                                           TurnCase{TurnForm::TargetWithTime, true, 2.0f}));

TEST_F(PlayerMoveTest, ATurnTowardsATargetThatLeavesStillFreesThePlayer) {
    engine::GameObject& target = world.app.CreateGameObject("Doomed Target");
    target.transform().SetPosition(world.player().position() + Vector3(0, 1.5f, -5));
    player().ForcePlayerOrientationTowardsATarget(target.transform(), true, 0.5f);
    // Two frames put the turn under way, so the target vanishes in the middle of it and not before
    // it begins.
    world.Frames(2);
    world.app.Destroy(target);
    // The turn of 0.75 s and the release delay of 0.5 s add up to 1.25 s, so the player must be
    // free by now even though the target is gone.
    world.Seconds(1.5);
    EXPECT_FALSE(player().PlayerMovesBlocked());
    EXPECT_FALSE(player().PlayerRotationBlocked());
}

TEST_F(PlayerMoveTest, JumpsKinematicallyToTheDestinationThenFrees) {
    engine::GameObject& destination = world.app.CreateGameObject("Landing");
    const Vector3 landing = world.player().position() + Vector3(3, 0, 2);
    destination.transform().SetPosition(landing);
    player().JumpToTargetDestination(destination.transform(), 1.0f, true, 0.5f);
    // Physics has to let go of the body at once, or gravity and contacts would fight the scripted
    // path from the first step.
    EXPECT_TRUE(world.body().isKinematic());
    bool wentUp = false;
    // 45 frames are 0.9 s of a one-second jump, so the body is still in flight afterwards. Start
    // and landing are equally high, so a height above 0.5 m can come just from the arc.
    for (int i = 0; i < 45; ++i) {
        world.Frames(1);
        wentUp = wentUp || world.player().position().y > 0.5f;
    }
    EXPECT_TRUE(wentUp);
    EXPECT_TRUE(world.body().isKinematic());
    // Takes the clock to 1.05 s, just past the landing. Physics is back by then, but the player
    // stays blocked until the release delay of 0.5 s has passed too, at about 1.5 s.
    world.Seconds(0.15);
    EXPECT_FALSE(world.body().isKinematic());
    EXPECT_LT(Vector3::Distance(world.player().position(), landing), 0.02f);
    EXPECT_TRUE(player().PlayerMovesBlocked());
    world.Seconds(0.5);
    EXPECT_FALSE(player().PlayerMovesBlocked());
    EXPECT_FALSE(player().PlayerRotationBlocked());
}

TEST_F(PlayerMoveTest, MonsterHitThrowsTheBodyAwayAndUpByDrawnAmounts) {
    engine::Random expected(7);  // the world's seed; nothing else has drawn yet
    // The draws must be made in the controller's order, the push away first and the lift second.
    // With the same seed, swapping them or drawing anything earlier gives other numbers.
    const float away = expected.Range(7.5f, 10.0f);
    const float up = expected.Range(7.5f, 10.0f);
    player().PlayerHitByMonsterTrainEffect({0, 0, -1});
    world.Frames(1);
    Vector3 v = world.body().velocity();
    EXPECT_NEAR(v.z, -away, 1e-3f);
    // The physics step that follows the hit has already taken one step of gravity, about 0.196,
    // off the drawn lift.
    EXPECT_NEAR(v.y, up - kGravityStep, 1e-3f);
    EXPECT_NEAR(v.x, 0.0f, 1e-3f);
}

// ---------------------------------------------------------------------------------------------
// Head bob

TEST_F(PlayerMoveTest, HeadBobSwaysTheCameraByTheWalkOrSprintAmount) {
    struct Case {
        bool sprint;
        float amount;
    };
    for (Case c : {Case{false, 0.0035f}, Case{true, 0.09f}}) {
        SCOPED_TRACE(c.sprint ? "sprinting" : "walking");
        PlayerTestWorld w;
        w.PlacePlayer(kOpenFloor);
        w.Frames(5);
        // Measured after the player has settled and before the walk, since the sway is judged in
        // both directions from this height.
        const float rest = w.camera().localPosition().y;
        w.Stick(0, 1);
        w.Sprint(c.sprint);
        float low = rest, high = rest;
        for (int i = 0; i < 50; ++i) {
            w.Frames(1);
            // The sway is tracked over a full second by its extremes, so the test does not depend
            // on where in the swing a frame falls.
            low = std::min(low, w.camera().localPosition().y);
            high = std::max(high, w.camera().localPosition().y);
        }
        EXPECT_NEAR(high - rest, c.amount, c.amount * 0.05f);
        EXPECT_NEAR(rest - low, c.amount, c.amount * 0.05f);
        w.controller().SetIsHeadBobingEnabled(true);
        w.controller().SetIsHeadBobingEnabled(false);
        // No frame runs after the switch-off, so the call itself has to put the camera back at its
        // resting height.
        EXPECT_FLOAT_EQ(w.camera().localPosition().y, rest);
        EXPECT_TRUE(w.controller()._isHeadBobEnabled);
    }
}

// ---------------------------------------------------------------------------------------------
// Settings and registration

TEST(PlayerSensitivityTest, ReadsBothSensitivitiesFromTheSavedSettings) {
    struct Case {
        const char* pitchText;  // nullptr: key absent
        const char* yawText;
        float pitch;
        float yaw;
    };
    // An absent key and unusable text end differently: the first gives the defaults of 75 and 85,
    // the second leaves the 250 that the controller held before reading.
    for (Case c : {Case{nullptr, nullptr, 75.0f, 85.0f}, Case{"120", "40", 120.0f, 40.0f},
                   Case{"62.5", nullptr, 62.5f, 85.0f},
                   // Text that is not a number leaves the sensitivity it had.
                   Case{"fast", "", 250.0f, 250.0f},
                   // Nor does one that is not finite: the look would turn the body into NaN.
                   Case{"NaN", "inf", 250.0f, 250.0f}}) {
        SCOPED_TRACE(::testing::Message() << (c.pitchText ? c.pitchText : "(none)") << " / "
                                          << (c.yawText ? c.yawText : "(none)"));
        PlayerTestWorld w;
        // The X key feeds the vertical sensitivity and the Y key the horizontal one, since looking
        // up and down is a turn about the x axis.
        if (c.pitchText) w.app.prefs().SetString("last_Saved_X_Rot", c.pitchText);
        if (c.yawText) w.app.prefs().SetString("last_Saved_Y_Rot", c.yawText);
        w.Frames(1);
        EXPECT_FLOAT_EQ(w.controller().VerticalRotationSensitivity(), c.pitch);
        EXPECT_FLOAT_EQ(w.controller().HorizontalRotationSensitivity(), c.yaw);
    }
}

TEST(PlayerSensitivityTest, ReloadsWhenTheSettingsChange) {
    PlayerTestWorld w;
    w.Frames(1);
    w.app.prefs().SetString("last_Saved_X_Rot", "30");
    w.app.prefs().SetString("last_Saved_Y_Rot", "31");
    // A changed preference alone has no effect; the value from the start stays until
    // `UpdateInputSensitivityData` is called.
    EXPECT_FLOAT_EQ(w.controller().VerticalRotationSensitivity(), 75.0f);
    w.controller().UpdateInputSensitivityData();
    EXPECT_FLOAT_EQ(w.controller().VerticalRotationSensitivity(), 30.0f);
    EXPECT_FLOAT_EQ(w.controller().HorizontalRotationSensitivity(), 31.0f);
}

TEST(PlayerRegistrationTest, FirstLiveControllerRegistersAndAReloadedOneTakesOver) {
    PlayerTestWorld w;
    PlayerMoveController* first = &w.controller();
    EXPECT_EQ(PlayerMoveController::Instance(w.app), first);
    engine::GameObject& second = w.app.Instantiate(
        [](engine::Application& app, engine::Transform* parent) -> engine::GameObject& {
            return BuildPlayer(app, parent);
        });
    // A second controller does not displace one that is still alive.
    EXPECT_EQ(PlayerMoveController::Instance(w.app), first);
    // The footstep player, unlike the controller, always hands over to the newest one.
    EXPECT_EQ(FootStepsPlayer::Instance(w.app), second.GetComponent<FootStepsPlayer>());
    w.app.Destroy(w.player().gameObject());
    // Destruction takes effect when a frame runs, so the registration can be checked just after
    // this.
    w.Frames(1);
    // The second player is still alive but does not move up into the empty place. That stays empty
    // until another controller is created, as the third one shows.
    EXPECT_EQ(PlayerMoveController::Instance(w.app), nullptr);
    engine::GameObject& third = w.app.Instantiate(
        [](engine::Application& app, engine::Transform* parent) -> engine::GameObject& {
            return BuildPlayer(app, parent);
        });
    EXPECT_EQ(PlayerMoveController::Instance(w.app), third.GetComponent<PlayerMoveController>());
}

TEST(PlayerTemplateTest, StepUpperRaycasterSitsAboveTheLowerRayOnTheSameParent) {
    PlayerTestWorld w;
    w.Frames(1);
    engine::Transform* upper = w.player().Find("Step Upper Raycaster");
    engine::Transform* lower = w.player().Find(player_template::kStepRayLowerName);
    ASSERT_NE(upper, nullptr);
    ASSERT_NE(lower, nullptr);
    // Local positions can be compared because both rays share a parent. The whole vector is
    // checked, so the upper ray may differ in height alone, by exactly `_stepHeight`.
    EXPECT_EQ(upper->localPosition(),
              lower->localPosition() + Vector3(0, w.controller()._stepHeight, 0));
    EXPECT_TRUE(w.controller().GetCapsuleCollider());
    EXPECT_TRUE(w.player().gameObject().CompareTag("Player"));
}

}  // namespace
}  // namespace wendrimar::testing
