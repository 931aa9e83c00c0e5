// What one physics step of the player's body costs in a room-sized world (one capsule body,
// thirty static colliders, six rays a step), measured beside the bare simulation library
// stepping and ray casting a copy of the same world in the same run. The "ratio" counter is
// engine time over library time: what the engine's bookkeeping (pose sync, write-back, trigger
// and contact gathering, exact ray casts) costs on top.

#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/application.h"
#include "engine/box_collider.h"
#include "engine/bullet_reference_world.h"
#include "engine/capsule_collider.h"
#include "engine/physics_world.h"
#include "engine/rigidbody.h"
#include "engine/transform.h"

namespace {

using engine::Vector3;
using Clock = std::chrono::steady_clock;

constexpr float kDt = 0.02f;

void Box(engine::Application& app, Vector3 center, Vector3 size) {
    engine::GameObject& go = app.CreateGameObject("Box");
    go.transform().SetPosition(center);
    go.AddComponent<engine::BoxCollider>().SetSize(size);
}

// A 12 m room: floor, ceiling, four walls and 24 pieces of furniture along the walls, with the
// player standing in the middle.
engine::Rigidbody& BuildRoom(engine::Application& app) {
    app.BeginBuild();
    Box(app, {0, -0.5f, 0}, {12, 1, 12});
    Box(app, {0, 3.5f, 0}, {12, 1, 12});
    Box(app, {0, 1.5f, 6.5f}, {12, 3, 1});
    Box(app, {0, 1.5f, -6.5f}, {12, 3, 1});
    Box(app, {6.5f, 1.5f, 0}, {1, 3, 12});
    Box(app, {-6.5f, 1.5f, 0}, {1, 3, 12});
    for (int i = 0; i < 24; ++i) {
        float along = -5.0f + static_cast<float>(i % 6) * 2.0f;
        float side = 5.0f;
        Vector3 at = i < 6    ? Vector3{along, 0.4f, side}
                     : i < 12 ? Vector3{along, 0.4f, -side}
                     : i < 18 ? Vector3{side, 0.4f, along}
                              : Vector3{-side, 0.4f, along};
        Box(app, at, {0.8f, 0.8f, 0.8f});
    }
    engine::GameObject& player = app.CreateGameObject("Player");
    player.transform().SetPosition({0, 1.0f, 0});
    auto& capsule = player.AddComponent<engine::CapsuleCollider>();
    capsule.SetRadius(0.3f);
    capsule.SetHeight(2.0f);
    auto& body = player.AddComponent<engine::Rigidbody>();
    body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    app.EndBuild();
    return body;
}

// The player walks back and forth across the room: the walking velocity it aims for.
Vector3 WalkVelocity(int step) {
    return {(step / 100) % 2 == 0 ? 2.75f : -2.75f, 0, 0};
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

void BM_PhysicsStepInRoom(benchmark::State& state) {
    engine::Application app;
    engine::Rigidbody& body = BuildRoom(app);
    engine::PhysicsWorld& physics = app.physics();
    for (int i = 0; i < 50; ++i) app.RunFrame(kDt);  // settled on the floor
    engine::BulletReferenceWorld bare(physics);

    int step = 0;
    double engineNs = 0, bareNs = 0, engineStepNs = 0, bareStepNs = 0;
    int hits = 0;
    for (auto _ : state) {
        Vector3 walk = WalkVelocity(step++);
        Vector3 ahead = walk.normalized();

        auto t0 = Clock::now();
        Vector3 feet = body.position() - Vector3{0, 1.0f, 0};
        SixRays(feet, ahead, [&](Vector3 o, Vector3 d, float len) {
            hits += physics.Raycast(o, d, len) ? 1 : 0;
        });
        auto tStep = Clock::now();
        body.AddForce(walk - body.velocity(), engine::ForceMode::VelocityChange);
        physics.Step(kDt);
        physics.DispatchEvents();
        auto t1 = Clock::now();

        Vector3 bareFeet = bare.BodyPosition(0) - Vector3{0, 1.0f, 0};
        SixRays(bareFeet, ahead,
                [&](Vector3 o, Vector3 d, float len) { hits += bare.Raycast(o, d, len) ? 1 : 0; });
        auto tBareStep = Clock::now();
        bare.SetBodyVelocity(0, walk);
        bare.Step(kDt);
        auto t2 = Clock::now();
        engineStepNs += std::chrono::duration<double, std::nano>(t1 - tStep).count();
        bareStepNs += std::chrono::duration<double, std::nano>(t2 - tBareStep).count();

        double e = std::chrono::duration<double, std::nano>(t1 - t0).count();
        engineNs += e;
        bareNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
        state.SetIterationTime(e * 1e-9);
    }
    benchmark::DoNotOptimize(hits);
    double n = static_cast<double>(state.iterations());
    state.counters["engine_ns"] = engineNs / n;
    state.counters["bullet_ns"] = bareNs / n;
    state.counters["ratio"] = bareNs > 0 ? engineNs / bareNs : 0;
    // The same without the rays: the step and its bookkeeping alone.
    state.counters["engine_step_ns"] = engineStepNs / n;
    state.counters["bullet_step_ns"] = bareStepNs / n;
    state.counters["step_ratio"] = bareStepNs > 0 ? engineStepNs / bareStepNs : 0;
}
BENCHMARK(BM_PhysicsStepInRoom)->UseManualTime();

// The same player in the whole building: a hundred rooms of thirty colliders, each room's
// colliders two levels below its root, as the scenes build them. Every step checks every
// collider's transform for movement, which is what grows with the building.
void BM_PhysicsStepInHotel(benchmark::State& state) {
    engine::Application app;
    engine::Rigidbody& body = BuildRoom(app);
    app.BeginBuild();
    for (int room = 1; room < 100; ++room) {
        engine::GameObject& root = app.CreateGameObject("Room");
        root.transform().SetPosition({static_cast<float>(room) * 14.0f, 0, 0});
        engine::GameObject& furniture = app.CreateGameObject("Furniture", &root.transform());
        for (int i = 0; i < 30; ++i) {
            engine::GameObject& go = app.CreateGameObject("Box", &furniture.transform());
            go.transform().SetLocalPosition(
                {static_cast<float>(i % 6) * 2.0f - 5.0f, 0.4f, static_cast<float>(i / 6) - 2.0f});
            go.AddComponent<engine::BoxCollider>().SetSize({0.8f, 0.8f, 0.8f});
        }
    }
    app.EndBuild();
    engine::PhysicsWorld& physics = app.physics();
    for (int i = 0; i < 50; ++i) app.RunFrame(kDt);
    engine::BulletReferenceWorld bare(physics);
    int step = 0;
    double engineNs = 0, bareNs = 0;
    for (auto _ : state) {
        Vector3 walk = WalkVelocity(step++);
        auto t0 = Clock::now();
        body.AddForce(walk - body.velocity(), engine::ForceMode::VelocityChange);
        physics.Step(kDt);
        physics.DispatchEvents();
        auto t1 = Clock::now();
        bare.SetBodyVelocity(0, walk);
        bare.Step(kDt);
        auto t2 = Clock::now();
        double e = std::chrono::duration<double, std::nano>(t1 - t0).count();
        engineNs += e;
        bareNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
        state.SetIterationTime(e * 1e-9);
    }
    double n = static_cast<double>(state.iterations());
    state.counters["colliders"] = physics.colliderCount();
    state.counters["engine_step_ns"] = engineNs / n;
    state.counters["bullet_step_ns"] = bareNs / n;
    state.counters["step_ratio"] = bareNs > 0 ? engineNs / bareNs : 0;
}
BENCHMARK(BM_PhysicsStepInHotel)->UseManualTime();

}  // namespace
