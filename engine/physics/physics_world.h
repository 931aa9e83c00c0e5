#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "engine/maths/vector3.h"
#include "engine/objects/layer_mask.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

class Application;
class Collider;
class Rigidbody;

// Rigid bodies, colliders, ray casts, triggers and contacts, stepped by the frame.
//
// Each step first brings the world up to date with the transforms (a collider or kinematic body
// whose transform moved since the last step is placed there; a dynamic body whose transform a
// script set is teleported there, keeping its velocity), then simulates exactly one fixed step,
// writes the dynamic bodies' poses back to their transforms and gathers the trigger and contact
// events, which DispatchEvents hands out afterwards.
//
// Queries see the world as the last step left it, plus colliders that joined since. Moving an
// existing collider's transform shows in queries after the next step, or after SyncTransforms().
//
// Events (the rules the game's trigger volumes and contact sounds are written against):
// - A trigger pair is a trigger collider and any other collider, at least one of the two moving
//   with a body (kinematic counts), never two colliders of one body. The shapes must really
//   overlap (touching counts); bounding boxes overlapping is not enough.
// - OnTriggerEnter on the first step a pair overlaps, OnTriggerStay on every later step it still
//   does, OnTriggerExit on the first step it no longer does. A collider that leaves the world
//   (switched off, its object deactivated or destroyed) takes its pairs along without an exit;
//   back in the world, it enters again.
// - OnCollisionEnter when two solid colliders start touching and at least one of them moves with
//   a dynamic body; nothing while they stay in touch, nothing when they part.
// - Each side hears about the other: every component of the collider's object, and of its
//   body's object when the collider sits on a child of the body. Disabled components hear too.
// - Events are gathered during the step and handed out after it, in an order fixed by when the
//   colliders joined. An event is dropped when either collider has left the world or either
//   object is being destroyed by then (an earlier handler may have done either); a failing
//   handler ends only its own call.
class PhysicsWorld {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    explicit PhysicsWorld(Application& app);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The frame calls these once per fixed step.
    void Step(float dt);
    void DispatchEvents();

    Vector3 gravity() const { return gravity_; }
    void SetGravity(Vector3 gravity);

    // A zero direction hits nothing; a ray starting inside a collider does not hit that collider;
    // the nearest hit wins.
    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                 LayerMask layerMask = kDefaultRaycastLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                 LayerMask layerMask = kDefaultRaycastLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider along the ray, nearest first.
    std::vector<RaycastHit> RaycastAll(
        Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
        LayerMask layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Sweeps a sphere; colliders it overlaps where it starts are not hit. The distance is how far
    // the centre travelled, the point is where the surfaces touched.
    bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                    float maxDistance = kInfinity, LayerMask layerMask = kDefaultRaycastLayers,
                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders whose shape overlaps the sphere, in the order they joined the world.
    std::vector<Collider*> OverlapSphere(
        Vector3 center, float radius, LayerMask layerMask = LayerMask::Everything(),
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Places every collider and body where its transform is now, without stepping.
    void SyncTransforms();

    // While on (and the application's debug drawing is on too), every cast is drawn.
    void SetDrawCasts(bool on) { drawCasts_ = on; }
    bool drawCasts() const { return drawCasts_; }

    // For tools and tests: how many colliders and bodies are in the world.
    int colliderCount() const;
    int bodyCount() const;

    // The simulation behind this class; only the engine's own physics sources see inside.
    struct Impl;

private:
    friend class Collider;
    friend class Rigidbody;
    friend class BulletReferenceWorld;

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void OnColliderChanged(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    void OnBodyChanged(Rigidbody& body);
    // A cast drawn as a ray: green up to what it hit, red over its whole length (a long one cut
    // short) when it hit nothing.
    void DrawCast(Vector3 origin, Vector3 direction, float maxDistance, bool hit, float hitDistance);

    Application& app_;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    bool drawCasts_ = false;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
