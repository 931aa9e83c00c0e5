/*
 * Builds the player's test room out of box colliders and drives the player through simulated
 * input. The constructor creates the room and then the player between BeginBuild and EndBuild, and
 * keeps a Ref to the player's transform through which the accessors find their components. A test
 * then places the player, sets axes or the sprint button, and advances time with Frames or
 * Seconds; the input setters only store values and run no frame themselves.
 */
#include "gameplay/player_test_world.h"

#include <cmath>

#include "content/player_template.h"
#include "engine/maths/mathf.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/widgets/input.h"
#include "gameplay/foot_steps_player.h"
#include "gameplay/player_move_controller.h"
#include "gameplay/player_stats_controller.h"
#include "shared/layers.h"
#include "support/frames.h"

namespace wendrimar::testing {

using engine::Vector3;

namespace {

constexpr float kRoomHalf = 20.0f;
constexpr float kWallHeight = 3.0f;
constexpr float kRampFootZ = 1.0f;
constexpr float kRampLength = 8.0f;
constexpr float kRampThickness = 0.2f;

// The center is a local position, so with a parent it is measured in the parent's frame. The size
// goes to the collider and not to the transform's scale, so a child box is not stretched by its
// parent.
engine::GameObject& Box(engine::Application& app, const char* name, int layer, Vector3 center,
                        Vector3 size, engine::Transform* parent = nullptr) {
    engine::GameObject& go = app.CreateGameObject(name, parent);
    go.SetLayer(layer);
    go.transform().SetLocalPosition(center);
    go.AddComponent<engine::BoxCollider>().SetSize(size);
    return go;
}

// Unit vector up the slope in the yz plane; at 12 degrees it is about (0, 0.208, 0.978).
Vector3 RampUp() {
    float a = PlayerTestWorld::kRampDegrees * engine::Mathf::Deg2Rad;
    return {0.0f, std::sin(a), std::cos(a)};
}

// Unit vector out of the ramp's top face, at right angles to RampUp: about (0, 0.978, -0.208) at
// 12 degrees.
Vector3 RampNormal() {
    float a = PlayerTestWorld::kRampDegrees * engine::Mathf::Deg2Rad;
    return {0.0f, std::cos(a), -std::sin(a)};
}

}  // namespace

namespace {
// Lets the seed reach app inside the constructor's initializer list, where options cannot be
// filled in statement by statement.
engine::ApplicationOptions OptionsWithSeed(std::uint64_t seed) {
    engine::ApplicationOptions options;
    options.seed = seed;
    return options;
}
}  // namespace

PlayerTestWorld::PlayerTestWorld(std::uint64_t seed) : app(OptionsWithSeed(seed)) {
    app.BeginBuild();
    BuildRoom();
    PlayerSounds sounds;
    sounds.footSteps = {engine::AudioClip("Step 0", 0.3f), engine::AudioClip("Step 1", 0.3f),
                        engine::AudioClip("Step 2", 0.3f)};
    sounds.breathIsFinished = engine::AudioClip(kBreathClip, 2.0f);
    player_ = engine::Ref<engine::Transform>(BuildPlayer(app, nullptr, sounds).transform());
    app.EndBuild();
}

void PlayerTestWorld::BuildRoom() {
    using namespace layers;
    // One metre thick and centred at -0.5, so its top face lies at y = 0. The walls are shifted
    // outwards by half their thickness in the same way, which puts their inner faces exactly at 20
    // and -20.
    Box(app, "Floor", kGround, {0, -0.5f, 0}, {2 * kRoomHalf, 1, 2 * kRoomHalf});
    const float h = kWallHeight / 2;
    Box(app, "Wall North", kDefault, {0, h, kRoomHalf + 0.5f}, {2 * kRoomHalf, kWallHeight, 1});
    Box(app, "Wall South", kDefault, {0, h, -kRoomHalf - 0.5f}, {2 * kRoomHalf, kWallHeight, 1});
    Box(app, "Wall East", kDefault, {kRoomHalf + 0.5f, h, 0}, {1, kWallHeight, 2 * kRoomHalf});
    Box(app, "Wall West", kDefault, {-kRoomHalf - 0.5f, h, 0}, {1, kWallHeight, 2 * kRoomHalf});

    // The centre lies half the depth behind the front face: a depth of 4 centred at z = 4 starts
    // at kStepFrontZ = 2. The obstacle and the side step are offset likewise, so the header's
    // constants name the faces the player meets.
    Box(app, "Step", kStairs, {kStepX, kStepHeight / 2, kStepFrontZ + 2}, {2, kStepHeight, 4});
    Box(app, "Obstacle", kStairs, {kObstacleX, kObstacleHeight / 2, kObstacleFrontZ + 0.5f},
        {2, kObstacleHeight, 1});
    Box(app, "Side Step", kStairs, {kSideStepFaceX + 1, kStepHeight / 2, 0}, {2, kStepHeight, 2});

    // The ramp's top face rises from the floor at its foot; its step sits on that face.
    Vector3 center = RampSurface(kRampLength / 2) - RampNormal() * (kRampThickness / 2);
    // The centre is the surface point 4 m up the slope, pushed half the thickness inwards along
    // the normal: about (-6, 0.734, 4.933).
    engine::GameObject& ramp = Box(app, "Ramp", kGround, center, {2, kRampThickness, kRampLength});
    // Negative, so that the box's local +z tips upwards and agrees with RampUp.
    ramp.transform().SetLocalEulerAngles({-kRampDegrees, 0, 0});
    // In the ramp's own frame, so it tilts with the ramp. Local z runs from 0 to 1, which puts its
    // front face 4 m up the slope from the foot.
    Box(app, "Ramp Step", kStairs, {0, kRampThickness / 2 + kStepHeight / 2, 0.5f},
        {2, kStepHeight, 1}, &ramp.transform());
}

Vector3 PlayerTestWorld::RampSurface(float along) {
    return Vector3(kRampX, 0, kRampFootZ) + RampUp() * along;
}

PlayerMoveController& PlayerTestWorld::controller() const {
    return *player_->gameObject().GetComponent<PlayerMoveController>();
}
PlayerStatsController& PlayerTestWorld::stats() const {
    return *player_->gameObject().GetComponent<PlayerStatsController>();
}
FootStepsPlayer& PlayerTestWorld::footsteps() const {
    return *player_->gameObject().GetComponent<FootStepsPlayer>();
}
engine::Rigidbody& PlayerTestWorld::body() const {
    return *player_->gameObject().GetComponent<engine::Rigidbody>();
}
engine::Transform& PlayerTestWorld::player() const {
    return *player_;
}
engine::Transform& PlayerTestWorld::camera() const {
    return *controller().FppCameraTR();
}

void PlayerTestWorld::PlacePlayer(Vector3 feet, float yawDegrees) {
    player_->SetPosition(feet);
    player_->SetEulerAngles({0, yawDegrees, 0});
    // Moving the transform does not stop the body; speed left from earlier frames would carry the
    // player away from the new spot.
    body().SetVelocity(Vector3::zero());
}

void PlayerTestWorld::Stick(float x, float y) {
    app.input().SetAxis("Horizontal", x);
    app.input().SetAxis("Vertical", y);
}

void PlayerTestWorld::Look(float x, float y) {
    app.input().SetAxis("Mouse X", x);
    app.input().SetAxis("Mouse Y", y);
}

void PlayerTestWorld::Sprint(bool held) {
    app.input().SetButton("Sprint", held);
}

void PlayerTestWorld::Frames(int count) {
    RunFrames(app, count, kFrame);
}

// Rounds to the nearest frame, because the quotient can fall just below a whole number and a plain
// cast would then lose a frame. 1.9 seconds gives 95 frames; anything under half a frame gives
// none.
void PlayerTestWorld::Seconds(double seconds) {
    Frames(static_cast<int>(std::lround(seconds / kFrame)));
}

}  // namespace wendrimar::testing
