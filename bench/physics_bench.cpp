// What one physics step costs in the hotel's own world (the "Gameplay" scene as it stands in
// room 1: its walls, furniture, doors and trigger volumes, the player's body and whatever else
// moves), measured beside the bare simulation library stepping a copy of that same world in the
// same run. The player walks to room 1's exit and back. "step_ratio" is the engine's step (pose
// sync, write-back, trigger and contact gathering) over the library's step, the figure the goals
// are stated in (1.2 in the hotel, 1.5 in the building of boxes below); "ratio" adds the six rays a step the player casts, the engine's exact
// ones against the library's own.

#include <benchmark/benchmark.h>

#include <chrono>

#include "content/scene_catalog.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/scene_manager.h"
#include "engine/objects/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/bullet_reference_world.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace {

using engine::Vector3;
using Clock = std::chrono::steady_clock;

constexpr float kDt = 0.02f;
// The step's ratio to the library's: in the hotel as it stands, and in a still building of
// three thousand colliders.
constexpr double kHotelStepRatioGoal = 1.2;
constexpr double kBuildingStepRatioGoal = 1.5;

double Nanoseconds(Clock::duration d) {
    return std::chrono::duration<double, std::nano>(d).count();
}

// Three ground rays, two step rays ahead and the slope ray, as the player casts them.
template <class Cast>
void SixRays(Vector3 feet, Vector3 ahead, Cast&& cast) {
    cast(feet + Vector3{0.2f, 0.05f, 0}, Vector3::down(), 0.31f);
    cast(feet + Vector3{-0.2f, 0.05f, 0}, Vector3::down(), 0.31f);
    cast(feet + Vector3{0, 0.05f, 0.2f}, Vector3::down(), 0.31f);
    cast(feet + Vector3{0, 0.05f, 0}, ahead, 0.2f);
    cast(feet + Vector3{0, 0.35f, 0}, ahead, 0.4f);
    cast(feet + Vector3{0, 0.05f, 0}, Vector3::down(), 1.5f);
}

// The player's walk: towards `ahead` for two seconds, then back for two.
Vector3 WalkVelocity(int step, Vector3 ahead) {
    constexpr float kSpeed = 2.75f;
    return ahead * ((step / 100) % 2 == 0 ? kSpeed : -kSpeed);
}

struct Totals {
    double engineRays = 0, bareRays = 0, engineStep = 0, bareStep = 0;
};

void Report(benchmark::State& state, const Totals& t, int colliders, double stepRatioGoal) {
    const double n = static_cast<double>(state.iterations());
    state.counters["colliders"] = colliders;
    state.counters["engine_ns"] = (t.engineRays + t.engineStep) / n;
    state.counters["bullet_ns"] = (t.bareRays + t.bareStep) / n;
    state.counters["ratio"] =
        t.bareRays + t.bareStep > 0 ? (t.engineRays + t.engineStep) / (t.bareRays + t.bareStep) : 0;
    state.counters["engine_step_ns"] = t.engineStep / n;
    state.counters["bullet_step_ns"] = t.bareStep / n;
    const double stepRatio = t.bareStep > 0 ? t.engineStep / t.bareStep : 0;
    state.counters["step_ratio"] = stepRatio;
    state.counters["step_ratio_of_goal"] = stepRatio / stepRatioGoal;
}

void BM_PhysicsStepInHotel(benchmark::State& state) {
    engine::Application app;
    app.trace().SetKeepEvents(false);
    wendrimar::SceneCatalog::RegisterAll(app);
    app.scenes().LoadScene(wendrimar::kGameplaySceneName);
    for (int i = 0; i < 50; ++i) app.RunFrame(kDt);  // loaded, settled on the floor
    engine::GameObject* player = app.Find("Player");
    engine::GameObject* exit = app.Find("Room 1/Exit Approach");
    engine::Rigidbody* body = player ? player->GetComponent<engine::Rigidbody>() : nullptr;
    if (body == nullptr || exit == nullptr) {
        state.SkipWithError("the hotel has no player body or no exit in room 1");
        return;
    }
    Vector3 ahead = exit->transform().position() - body->position();
    ahead.y = 0;
    ahead = ahead.normalized();
    engine::PhysicsWorld& physics = app.physics();
    engine::BulletReferenceWorld bare(physics);
    const int bareBody = bare.IndexOf(*body);

    int step = 0, hits = 0;
    Totals t;
    for (auto _ : state) {
        const Vector3 walk = WalkVelocity(step++, ahead);
        const Vector3 heading = walk.normalized();

        const auto t0 = Clock::now();
        SixRays(body->position(), heading, [&](Vector3 o, Vector3 d, float len) {
            hits += physics.Raycast(o, d, len) ? 1 : 0;
        });
        const auto t1 = Clock::now();
        body->AddForce(walk - body->velocity(), engine::ForceMode::VelocityChange);
        physics.Step(kDt);
        physics.DispatchEvents();
        const auto t2 = Clock::now();
        SixRays(bare.BodyPosition(bareBody), heading,
                [&](Vector3 o, Vector3 d, float len) { hits += bare.Raycast(o, d, len) ? 1 : 0; });
        const auto t3 = Clock::now();
        bare.SetBodyVelocity(bareBody, walk);
        bare.Step(kDt);
        const auto t4 = Clock::now();

        t.engineRays += Nanoseconds(t1 - t0);
        t.engineStep += Nanoseconds(t2 - t1);
        t.bareRays += Nanoseconds(t3 - t2);
        t.bareStep += Nanoseconds(t4 - t3);
        state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
    }
    benchmark::DoNotOptimize(hits);
    Report(state, t, physics.colliderCount(), kHotelStepRatioGoal);
}
BENCHMARK(BM_PhysicsStepInHotel)->UseManualTime();

// A still building far larger than the hotel ever keeps switched on: a hundred rooms of thirty
// boxes each, two levels below their roots, and one body walking in the first. Every step
// checks every collider's transform for movement, which is what grows with the building.
void BM_PhysicsStepInHundredRoomsOfBoxes(benchmark::State& state) {
    engine::Application app;
    app.BeginBuild();
    engine::GameObject& player = app.CreateGameObject("Player");
    player.transform().SetPosition({0, 1.0f, 0});
    auto& capsule = player.AddComponent<engine::CapsuleCollider>();
    capsule.SetRadius(0.3f);
    capsule.SetHeight(2.0f);
    auto& body = player.AddComponent<engine::Rigidbody>();
    body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    for (int room = 0; room < 100; ++room) {
        engine::GameObject& root = app.CreateGameObject("Room");
        root.transform().SetPosition({static_cast<float>(room) * 14.0f, 0, 0});
        engine::GameObject& floor = app.CreateGameObject("Floor", &root.transform());
        floor.transform().SetLocalPosition({0, -0.5f, 0});
        floor.AddComponent<engine::BoxCollider>().SetSize({12, 1, 12});
        engine::GameObject& furniture = app.CreateGameObject("Furniture", &root.transform());
        for (int i = 0; i < 30; ++i) {
            engine::GameObject& go = app.CreateGameObject("Box", &furniture.transform());
            go.transform().SetLocalPosition(
                {static_cast<float>(i % 6) * 2.0f - 5.0f, 0.4f, static_cast<float>(i / 6) + 1.5f});
            go.AddComponent<engine::BoxCollider>().SetSize({0.8f, 0.8f, 0.8f});
        }
    }
    app.EndBuild();
    engine::PhysicsWorld& physics = app.physics();
    for (int i = 0; i < 50; ++i) app.RunFrame(kDt);
    engine::BulletReferenceWorld bare(physics);
    const int bareBody = bare.IndexOf(body);
    int step = 0;
    Totals t;
    for (auto _ : state) {
        const Vector3 walk = WalkVelocity(step++, Vector3{1, 0, 0});
        const auto t0 = Clock::now();
        body.AddForce(walk - body.velocity(), engine::ForceMode::VelocityChange);
        physics.Step(kDt);
        physics.DispatchEvents();
        const auto t1 = Clock::now();
        bare.SetBodyVelocity(bareBody, walk);
        bare.Step(kDt);
        const auto t2 = Clock::now();
        t.engineStep += Nanoseconds(t1 - t0);
        t.bareStep += Nanoseconds(t2 - t1);
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    Report(state, t, physics.colliderCount(), kBuildingStepRatioGoal);
}
BENCHMARK(BM_PhysicsStepInHundredRoomsOfBoxes)->UseManualTime();

}  // namespace
