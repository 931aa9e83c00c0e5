// How long one physics step of the player costs in a room-sized world: the player's body, thirty
// static colliders (floor, walls, furniture, a step), the player's frame rays and its step rays.

#include <benchmark/benchmark.h>

#include <memory>

#include "content/player_template.h"
#include "engine/objects/application.h"
#include "engine/objects/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/widgets/input.h"
#include "shared/layers.h"

namespace {

using engine::Vector3;

constexpr double kFrame = 1.0 / 50.0;  // one fixed step per frame
constexpr int kStaticColliders = 30;

void Box(engine::Application& app, int layer, Vector3 center, Vector3 size) {
    engine::GameObject& go = app.CreateGameObject("Box");
    go.SetLayer(layer);
    go.transform().SetPosition(center);
    go.AddComponent<engine::BoxCollider>().SetSize(size);
}

// A 12 m by 12 m room: floor, four walls, a step and 24 pieces of furniture.
std::unique_ptr<engine::Application> BuildRoom() {
    auto app = std::make_unique<engine::Application>();
    using namespace wendrimar::layers;
    app->BeginBuild();
    Box(*app, kGround, {0, -0.5f, 0}, {12, 1, 12});
    Box(*app, kDefault, {0, 1.5f, 6.5f}, {12, 3, 1});
    Box(*app, kDefault, {0, 1.5f, -6.5f}, {12, 3, 1});
    Box(*app, kDefault, {6.5f, 1.5f, 0}, {1, 3, 12});
    Box(*app, kDefault, {-6.5f, 1.5f, 0}, {1, 3, 12});
    Box(*app, kStairs, {0, 0.1f, 4}, {3, 0.2f, 2});
    int placed = 6;
    for (int i = 0; placed < kStaticColliders; ++i, ++placed) {
        float x = -5.0f + static_cast<float>(i % 6) * 2.0f;
        float z = -5.0f + static_cast<float>(i / 6) * 1.5f;
        Box(*app, kDefault, {x, 0.4f, z}, {0.6f, 0.8f, 0.6f});
    }
    engine::GameObject& player = wendrimar::BuildPlayer(*app, nullptr);
    player.transform().SetPosition({0.5f, 0, 1.2f});
    app->EndBuild();
    // Settle, then walk the player forward so the move and the step rays run each step.
    for (int i = 0; i < 10; ++i) app->RunFrame(kFrame);
    app->input().SetAxis("Vertical", 1.0f);
    app->input().SetAxis("Mouse X", 0.2f);  // keep turning so the walk stays in the room
    return app;
}

// A whole frame with one fixed step: the controller's physics step, the simulation step and the
// controller's frame (input, slope ray, look, five ground rays, head bob).
void BM_PlayerFrameWithOnePhysicsStep(benchmark::State& state) {
    auto app = BuildRoom();
    for (auto _ : state) app->RunFrame(kFrame);
    state.SetLabel("ns per frame (one fixed step)");
}
BENCHMARK(BM_PlayerFrameWithOnePhysicsStep);

// The simulation step alone, for comparison: what the physics engine costs without the player's
// code or rays.
void BM_SimulationStepOnly(benchmark::State& state) {
    auto app = BuildRoom();
    for (auto _ : state) app->physics().Step(static_cast<float>(kFrame));
    state.SetLabel("ns per simulation step");
}
BENCHMARK(BM_SimulationStepOnly);

}  // namespace
