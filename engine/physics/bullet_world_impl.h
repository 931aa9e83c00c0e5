#pragma once

// Private to the physics: the simulation behind PhysicsWorld and what it keeps for each collider
// and body. Only engine/ sources include this (and with it the simulation library's headers).

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/maths/quaternion.h"
#include "engine/maths/vector3.h"
#include "engine/objects/ref.h"
#include "engine/objects/transform.h"
#include "engine/physics/bullet_world_shape.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine::detail {

// What a simulation object's user index says its user pointer is.
enum class ObjectKind : int { Collider = 1, Body = 2 };

// Broadphase groups. Triggers pair in the broadphase with whatever could make a trigger pair
// with them (a trigger that stays put with anything that moves, a moving one with anything), but
// the simulation never works on those pairs: each step tests their shapes exactly instead, so
// triggers cost the solver nothing.
inline constexpr int kSolidGroup = btBroadphaseProxy::DefaultFilter;
inline constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
inline constexpr int kTriggerGroup = 1 << 6;
inline constexpr int kMovingTriggerGroup = 1 << 7;
inline constexpr int kAnyTrigger = kTriggerGroup | kMovingTriggerGroup;
inline constexpr int kTriggerMask =
    kSolidGroup | btBroadphaseProxy::KinematicFilter | kMovingTriggerGroup;
inline constexpr int kMovingTriggerMask = kTriggerMask | kStaticGroup | kTriggerGroup;

struct BodyEntry;

// A pose as a transform reports it, compared bit for bit to notice that a script moved it.
struct Pose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::one();
    bool operator==(const Pose& o) const {
        return position == o.position && rotation.x == o.rotation.x && rotation.y == o.rotation.y &&
               rotation.z == o.rotation.z && rotation.w == o.rotation.w && scale == o.scale;
    }
};

struct ColliderEntry {
    Collider* collider = nullptr;
    const Transform* transform = nullptr;  // the collider's own, which stays its own for life
    Ref<Collider> ref;
    std::uint64_t order = 0;  // when it joined, for a stable order of results and events
    std::size_t slot = 0;     // its place in Impl::colliders, for removal in constant time
    bool trigger = false;
    BodyEntry* body = nullptr;  // the body it moves with, if any
    // Where it hung in the hierarchy when it joined: re-parenting may hand it to another body.
    const Transform* parent = nullptr;
    const Transform* root = nullptr;
    // Its transform's poseVersion() when last looked at: while it stands, nothing on the chain
    // to the root moved, so a still building costs one compare a collider a step.
    std::uint64_t poseVersion = 0;
    Collider::Shape shape;  // as last built
    Pose pose;                     // its transform's pose when last placed
    WorldShape world;              // as last placed: what queries test
    std::unique_ptr<btCollisionShape> btShape;
    // Statics and triggers are simulation objects of their own; a body's solid colliders are
    // children of the body's compound shape instead.
    std::unique_ptr<btCollisionObject> object;
    btTransform childTransform;  // solid collider of a body: its place in the compound
};

struct BodyEntry {
    Rigidbody* rb = nullptr;
    Ref<Rigidbody> ref;
    std::uint64_t order = 0;
    std::size_t slot = 0;
    std::vector<ColliderEntry*> solids;    // children of the compound, in this order
    std::vector<ColliderEntry*> triggers;  // triggers that move with the body
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;  // the shape of a body without solid colliders
    std::unique_ptr<btDefaultMotionState> motion;
    std::unique_ptr<btRigidBody> body;
    bool kinematic = false;  // as it is in the simulation
    bool moved = false;      // MovePosition or MoveRotation was applied this step
    Pose pose;               // its transform's pose when last placed or written
    Vector3 position;        // the simulation's pose, which Rigidbody::position() reports
    Quaternion rotation;
    Vector3 stepVelocity;  // what the last step started from, pending changes included
};

// Two colliders by their join order, the smaller first.
using PairKey = std::pair<std::uint64_t, std::uint64_t>;
// A trigger pair's two colliders, in the order of the key. A collider leaving the world takes
// its pairs with it, so these never dangle.
struct TriggerPair {
    PairKey key;
    ColliderEntry* a = nullptr;
    ColliderEntry* b = nullptr;
};
// Sorted by key, each pair once: a step's few pairs cost no allocation once the storage has
// grown to them.
using TriggerPairs = std::vector<TriggerPair>;

struct PendingEvent {
    enum class Type { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };
    Type type = Type::TriggerEnter;
    Ref<Collider> a, b;
    Ref<Rigidbody> bodyA, bodyB;  // the bodies they moved with when the step found the pair
    // Contacts only, as A sees them (B's view is mirrored when dispatched).
    Vector3 velocityA, velocityB;
    Vector3 impulseOnA;
    std::vector<ContactPoint> contactsOnA;
};

}  // namespace engine::detail

namespace engine {

struct PhysicsWorld::Impl {
    explicit Impl(PhysicsWorld& owner);
    ~Impl();

    PhysicsWorld& owner;
    // Bullet's default pools hold 4096 contact manifolds and 4096 pair algorithms, megabytes
    // written before the first frame. A scene here has a few dozen touching pairs; past the
    // pool Bullet takes memory from the heap, so small pools cost nothing later.
    btDefaultCollisionConfiguration configuration{[] {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 256;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
        return info;
    }()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    // In no particular order (removal swaps the last one in); join order lives in the entries.
    std::vector<std::unique_ptr<detail::ColliderEntry>> colliders;
    std::vector<std::unique_ptr<detail::BodyEntry>> bodies;
    std::vector<detail::ColliderEntry*> fresh;  // joined since the last step
    std::uint64_t nextOrder = 1;

    // Trigger pairs overlapping after the last step, and solid pairs touching.
    detail::TriggerPairs triggerPairs;
    std::vector<detail::PairKey> touching;  // sorted
    std::vector<detail::PendingEvent> events;
    // What the next step gathers into, kept for its storage.
    detail::TriggerPairs triggersNow;
    std::vector<detail::PairKey> touchingNow;

    // Registration (bullet_world_registry.cpp).
    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    void RebuildCollider(detail::ColliderEntry& e);
    void AddBody(Rigidbody& rb);
    void RemoveBody(Rigidbody& rb);
    void ApplyBodySettings(detail::BodyEntry& b);
    void Attach(detail::ColliderEntry& e);
    void Detach(detail::ColliderEntry& e);
    void RebuildCompound(detail::BodyEntry& b);
    detail::BodyEntry* FindBody(const Collider& c) const;
    void ForgetPairs(std::uint64_t order);

    // Keeping the simulation where the transforms are (bullet_world_sync.cpp).
    void PushPoses(float dt, bool stepping);
    static bool PoseUnchanged(const detail::ColliderEntry& e);
    static void RecordPoseVersion(detail::ColliderEntry& e);
    void PlaceOwnObject(detail::ColliderEntry& e, bool force);
    void PlaceBody(detail::BodyEntry& b, float dt, bool stepping);
    void RefreshChildren(detail::BodyEntry& b);
    void WriteBack();
    void SyncFresh();

    // Events (bullet_world_events.cpp).
    void GatherContacts();
    void GatherTriggers();
    // The simulation's own pass over the broadphase pairs, leaving out the triggers'.
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                             const btDispatcherInfo& info);
    detail::ColliderEntry* ResolveChild(const btCollisionObject* object, int childIndex,
                                        const btCollisionShape* childShape) const;

    float fixedDt = 0.02f;
};

// Conversions between our math and the simulation's.
inline btVector3 ToBt(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

}  // namespace engine
