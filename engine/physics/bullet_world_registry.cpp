// How colliders and bodies join and leave the simulation, and how their simulation objects are
// built. Part of PhysicsWorld.

#include <algorithm>
#include <cmath>

#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"
#include "engine/physics/bullet_world_impl.h"

namespace engine {

using detail::BodyEntry;
using detail::ColliderEntry;
using detail::ObjectKind;
using Kind = Collider::Shape::Kind;

namespace {

// Boxes keep a thin margin: the simulation rounds a box's edges by its margin, and a trigger
// near a corner should not fire a finger's width early. The margin never exceeds half the
// thinnest side, or the box would turn inside out.
constexpr float kBoxMargin = 0.01f;
// The simulation cannot work with flat or pointlike shapes; queries still use the exact ones.
constexpr float kMinDimension = 0.001f;
// Contacts multiply the two frictions: a body (0.6) on the building (1) gets the body's own 0.6,
// so a body's friction alone decides how it slides on the level.
constexpr float kStaticFriction = 1.0f;
constexpr float kBodyFriction = 0.6f;

std::unique_ptr<btCollisionShape> MakeSimulationShape(const detail::WorldShape& w) {
    switch (w.kind) {
        case Kind::Box: {
            btVector3 he(std::max(w.halfExtents.x, kMinDimension),
                         std::max(w.halfExtents.y, kMinDimension),
                         std::max(w.halfExtents.z, kMinDimension));
            auto box = std::make_unique<btBoxShape>(he);
            box->setMargin(std::min(kBoxMargin, 0.5f * he[he.minAxis()]));
            return box;
        }
        case Kind::Sphere:
            return std::make_unique<btSphereShape>(std::max(w.radius, kMinDimension));
        case Kind::Capsule: {
            float r = std::max(w.radius, kMinDimension);
            float h = 2.0f * w.halfSegment;
            if (w.axis == 0) return std::make_unique<btCapsuleShapeX>(r, h);
            if (w.axis == 2) return std::make_unique<btCapsuleShapeZ>(r, h);
            return std::make_unique<btCapsuleShape>(r, h);
        }
    }
    return std::make_unique<btSphereShape>(kMinDimension);
}

btTransform MakeTransform(Vector3 p, Quaternion q) {
    return btTransform(ToBt(q), ToBt(p));
}

detail::Pose PoseOf(const Transform& t) {
    return {t.position(), t.rotation(), t.lossyScale()};
}

template <class T>
void EraseValue(std::vector<T*>& list, T* value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

// Whole scenes leave at once, so entries go in constant time: the last one takes the gap.
template <class T>
void SwapRemove(std::vector<std::unique_ptr<T>>& list, T* entry) {
    std::size_t slot = entry->slot;
    if (slot != list.size() - 1) {
        std::swap(list[slot], list.back());
        list[slot]->slot = slot;
    }
    list.pop_back();
}

}  // namespace

PhysicsWorld::Impl::Impl(PhysicsWorld& o) : owner(o) {
    world.setGravity(ToBt(o.gravity_));
    // Statics are placed by hand when they move; only the bodies need new boxes every step.
    world.setForceUpdateAllAabbs(false);
    dispatcher.setNearCallback(&Impl::NearCallback);
}

PhysicsWorld::Impl::~Impl() {
    for (auto& b : bodies)
        if (b->body && b->body->isInWorld()) world.removeRigidBody(b->body.get());
    for (auto& c : colliders)
        if (c->object) world.removeCollisionObject(c->object.get());
    bodies.clear();
    colliders.clear();
}

// ---------------------------------------------------------------------------------------------
// Colliders

void PhysicsWorld::Impl::AddCollider(Collider& c) {
    if (c.entry_ != nullptr) return;
    auto owned = std::make_unique<ColliderEntry>();
    ColliderEntry& e = *owned;
    e.collider = &c;
    e.transform = &c.transform();
    e.ref = Ref<Collider>(c);
    e.order = nextOrder++;
    c.entry_ = &e;
    e.slot = colliders.size();
    colliders.push_back(std::move(owned));
    Attach(e);
    fresh.push_back(&e);
}

void PhysicsWorld::Impl::RemoveCollider(Collider& c) {
    ColliderEntry* e = c.entry_;
    if (e == nullptr) return;
    ForgetPairs(e->order);
    Detach(*e);
    EraseValue(fresh, e);
    c.entry_ = nullptr;
    SwapRemove(colliders, e);
}

void PhysicsWorld::Impl::RebuildCollider(ColliderEntry& e) {
    Detach(e);
    Attach(e);
}

void PhysicsWorld::Impl::Attach(ColliderEntry& e) {
    Collider& c = *e.collider;
    e.trigger = c.isTrigger();
    e.shape = c.shape();
    e.pose = PoseOf(c.transform());
    e.world = detail::MakeWorldShape(e.shape, e.pose.position, e.pose.rotation, e.pose.scale);
    e.btShape = MakeSimulationShape(e.world);
    e.parent = c.transform().parent();
    e.root = &c.transform().root();
    RecordPoseVersion(e);
    e.body = FindBody(c);
    if (e.body != nullptr && !e.trigger) {
        e.body->solids.push_back(&e);
        RebuildCompound(*e.body);
        return;
    }
    if (e.body != nullptr) e.body->triggers.push_back(&e);
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(e.btShape.get());
    object->setWorldTransform(MakeTransform(e.world.center, e.world.rotation));
    object->setUserPointer(&e);
    object->setUserIndex(static_cast<int>(ObjectKind::Collider));
    object->setFriction(kStaticFriction);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (e.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    if (e.trigger && e.body != nullptr)
        world.addCollisionObject(object.get(), detail::kMovingTriggerGroup,
                                 detail::kMovingTriggerMask);
    else if (e.trigger)
        world.addCollisionObject(object.get(), detail::kTriggerGroup, detail::kTriggerMask);
    else
        world.addCollisionObject(object.get(), detail::kStaticGroup,
                                 btBroadphaseProxy::AllFilter ^ detail::kStaticGroup);
    // Nothing needs to refresh a resting static's box each step; bodies never sleep, so a
    // sleeping static still meets every body.
    object->setActivationState(ISLAND_SLEEPING);
    e.object = std::move(object);
}

void PhysicsWorld::Impl::Detach(ColliderEntry& e) {
    if (e.object) {
        world.removeCollisionObject(e.object.get());
        e.object.reset();
    }
    if (BodyEntry* b = e.body) {
        e.body = nullptr;
        if (e.trigger) {
            EraseValue(b->triggers, &e);
        } else {
            EraseValue(b->solids, &e);
            RebuildCompound(*b);
        }
    }
    e.btShape.reset();
}

BodyEntry* PhysicsWorld::Impl::FindBody(const Collider& c) const {
    for (const Transform* t = &c.transform(); t != nullptr; t = t->parent()) {
        auto* rb = t->gameObject().GetComponent<Rigidbody>();
        if (rb != nullptr && rb->entry_ != nullptr) return rb->entry_;
    }
    return nullptr;
}

void PhysicsWorld::Impl::ForgetPairs(std::uint64_t order) {
    auto involved = [order](const detail::PairKey& key) {
        return key.first == order || key.second == order;
    };
    std::erase_if(triggerPairs, [&](const detail::TriggerPair& p) { return involved(p.key); });
    std::erase_if(touching, involved);
}

// ---------------------------------------------------------------------------------------------
// Bodies

void PhysicsWorld::Impl::AddBody(Rigidbody& rb) {
    if (rb.entry_ != nullptr) return;
    auto owned = std::make_unique<BodyEntry>();
    BodyEntry& b = *owned;
    b.rb = &rb;
    b.ref = Ref<Rigidbody>(rb);
    b.order = nextOrder++;
    b.pose = PoseOf(rb.transform());
    b.position = b.pose.position;
    b.rotation = b.pose.rotation;
    btTransform start = MakeTransform(b.position, b.rotation);
    b.motion = std::make_unique<btDefaultMotionState>(start);
    b.empty = std::make_unique<btEmptyShape>();
    btRigidBody::btRigidBodyConstructionInfo info(rb.mass(), b.motion.get(), b.empty.get(),
                                                  btVector3(0, 0, 0));
    info.m_friction = kBodyFriction;
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(&b);
    b.body->setUserIndex(static_cast<int>(ObjectKind::Body));
    b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rb.entry_ = &b;
    b.slot = bodies.size();
    bodies.push_back(std::move(owned));
    // The colliders below this body that were static (or moved with a body further up) now move
    // with this one.
    for (Collider* c : rb.gameObject().GetComponentsInChildren<Collider>())
        if (c->entry_ != nullptr && c->entry_->body != FindBody(*c)) RebuildCollider(*c->entry_);
    RebuildCompound(b);
}

void PhysicsWorld::Impl::RemoveBody(Rigidbody& rb) {
    BodyEntry* b = rb.entry_;
    if (b == nullptr) return;
    if (b->body->isInWorld()) world.removeRigidBody(b->body.get());
    rb.entry_ = nullptr;
    // Its colliders stay in the world, as statics or with a body further up.
    b->body->setCollisionShape(b->empty.get());
    b->compound.reset();
    std::vector<ColliderEntry*> moving = b->solids;
    moving.insert(moving.end(), b->triggers.begin(), b->triggers.end());
    b->solids.clear();
    b->triggers.clear();
    for (ColliderEntry* e : moving) {
        e->body = nullptr;
        RebuildCollider(*e);
    }
    SwapRemove(bodies, b);
}

void PhysicsWorld::Impl::RebuildCompound(BodyEntry& b) {
    if (b.body->isInWorld()) world.removeRigidBody(b.body.get());
    // Rebuilt from where the transforms are now, so the body is also placed there.
    b.pose = PoseOf(b.rb->transform());
    b.position = b.pose.position;
    b.rotation = b.pose.rotation;
    btTransform bodyPose = MakeTransform(b.position, b.rotation);
    btTransform inverse = bodyPose.inverse();
    auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b.solids.size()));
    for (ColliderEntry* e : b.solids) {
        e->pose = PoseOf(e->collider->transform());
        detail::WorldShape w =
            detail::MakeWorldShape(e->shape, e->pose.position, e->pose.rotation, e->pose.scale);
        if (!(w.halfExtents == e->world.halfExtents) || w.radius != e->world.radius ||
            w.halfSegment != e->world.halfSegment || !e->btShape)
            e->btShape = MakeSimulationShape(w);
        e->world = w;
        e->childTransform = inverse * MakeTransform(w.center, w.rotation);
        compound->addChildShape(e->childTransform, e->btShape.get());
    }
    b.body->setCollisionShape(b.solids.empty() ? static_cast<btCollisionShape*>(b.empty.get())
                                               : compound.get());
    b.compound = std::move(compound);
    b.body->setWorldTransform(bodyPose);
    b.body->setInterpolationWorldTransform(bodyPose);
    b.motion->setWorldTransform(bodyPose);
    ApplyBodySettings(b);
    if (b.kinematic)
        world.addRigidBody(b.body.get(), btBroadphaseProxy::KinematicFilter,
                           btBroadphaseProxy::AllFilter ^ (btBroadphaseProxy::StaticFilter |
                                                           btBroadphaseProxy::KinematicFilter));
    else
        world.addRigidBody(b.body.get(), detail::kSolidGroup, btBroadphaseProxy::AllFilter);
    b.body->setActivationState(DISABLE_DEACTIVATION);
}

void PhysicsWorld::Impl::ApplyBodySettings(BodyEntry& b) {
    Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.body;
    b.kinematic = rb.isKinematic();
    int flags = body.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (b.kinematic) {
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setMassProps(0, btVector3(0, 0, 0));
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        body.setCollisionFlags(flags);
        btVector3 inertia(0, 0, 0);
        if (b.solids.empty())
            inertia.setValue(0.1f * rb.mass(), 0.1f * rb.mass(), 0.1f * rb.mass());
        else
            b.compound->calculateLocalInertia(rb.mass(), inertia);
        body.setMassProps(rb.mass(), inertia);
    }
    body.updateInertiaTensor();
    RigidbodyConstraints k = rb.constraints();
    auto free = [k](RigidbodyConstraints flag) { return HasAll(k, flag) ? 0.0f : 1.0f; };
    body.setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX),
                                   free(RigidbodyConstraints::FreezePositionY),
                                   free(RigidbodyConstraints::FreezePositionZ)));
    body.setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX),
                                    free(RigidbodyConstraints::FreezeRotationY),
                                    free(RigidbodyConstraints::FreezeRotationZ)));
    bool gravity = rb.useGravity() && !b.kinematic;
    body.setGravity(gravity ? ToBt(owner.gravity_) : btVector3(0, 0, 0));
    // A body's drag keeps 1 / (1 + drag * dt) of its velocity each step, the way scenes tune it;
    // the simulation's damping keeps (1 - d) ^ dt, so d is chosen to match at the fixed step.
    auto damping = [this](float drag) {
        float perStep = 1.0f / (1.0f + drag * fixedDt);
        return std::clamp(1.0f - std::pow(perStep, 1.0f / fixedDt), 0.0f, 1.0f);
    };
    body.setDamping(damping(rb.drag()), damping(rb.angularDrag()));
    body.setActivationState(DISABLE_DEACTIVATION);
}

}  // namespace engine
