// Keeping the simulation where the transforms are, and the transforms where the simulation
// moved the bodies. Part of PhysicsWorld.

#include <cmath>

#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"
#include "engine/physics/bullet_world_impl.h"

namespace engine {

using detail::BodyEntry;
using detail::ColliderEntry;

namespace {

btTransform MakeTransform(Vector3 p, Quaternion q) {
    return btTransform(ToBt(q), ToBt(p));
}
detail::Pose PoseOf(const Transform& t) {
    return {t.position(), t.rotation(), t.lossyScale()};
}

bool SamePlace(const detail::Pose& a, const detail::Pose& b) {
    return a.position == b.position && a.rotation.x == b.rotation.x &&
           a.rotation.y == b.rotation.y && a.rotation.z == b.rotation.z &&
           a.rotation.w == b.rotation.w;
}

// A child collider's place in its body is worked out from two world poses, so it wobbles in the
// last bits as the body moves; only a real change is worth touching the compound for.
bool NearlySame(const btTransform& a, const btTransform& b) {
    constexpr float kTolerance = 1e-5f;
    if ((a.getOrigin() - b.getOrigin()).length2() > kTolerance * kTolerance) return false;
    btQuaternion qa = a.getRotation(), qb = b.getRotation();
    return std::fabs(qa.dot(qb)) > 1.0f - kTolerance;
}

Vector3 Masked(Vector3 v, RigidbodyConstraints k, RigidbodyConstraints fx, RigidbodyConstraints fy,
               RigidbodyConstraints fz) {
    return {HasAll(k, fx) ? 0.0f : v.x, HasAll(k, fy) ? 0.0f : v.y, HasAll(k, fz) ? 0.0f : v.z};
}

}  // namespace

void PhysicsWorld::Impl::PushPoses(float dt, bool stepping) {
    for (auto& c : colliders) {
        if (PoseUnchanged(*c)) continue;
        // A collider re-parented since it joined (a key picked up into the hand) may now belong
        // to another body, or to none.
        Transform& t = c->collider->transform();
        if (t.parent() != c->parent || &t.root() != c->root) {
            RebuildCollider(*c);
            continue;
        }
        if (c->object) PlaceOwnObject(*c, false);
        RecordPoseVersion(*c);
    }
    for (auto& b : bodies) PlaceBody(*b, dt, stepping);
}

bool PhysicsWorld::Impl::PoseUnchanged(const ColliderEntry& e) {
    return e.transform->poseVersion() == e.poseVersion;
}

void PhysicsWorld::Impl::RecordPoseVersion(ColliderEntry& e) {
    e.poseVersion = e.transform->poseVersion();
}

void PhysicsWorld::Impl::PlaceOwnObject(ColliderEntry& e, bool force) {
    detail::Pose now = PoseOf(e.collider->transform());
    if (!force && now == e.pose) return;
    bool rescaled = !(now.scale == e.pose.scale);
    e.pose = now;
    e.world = detail::MakeWorldShape(e.shape, now.position, now.rotation, now.scale);
    if (rescaled) {
        // A new size is a new shape; the pairs cached for the old one go with it.
        RebuildCollider(e);
        return;
    }
    e.object->setWorldTransform(MakeTransform(e.world.center, e.world.rotation));
    world.updateSingleAabb(e.object.get());
}

void PhysicsWorld::Impl::PlaceBody(BodyEntry& b, float dt, bool stepping) {
    Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.body;
    detail::Pose now = PoseOf(rb.transform());
    if (!SamePlace(now, b.pose)) {
        // A script put the body somewhere: it is there now, keeping its velocity. A kinematic
        // body put somewhere jumps there too; it only pushes along the way with MovePosition.
        btTransform placed = MakeTransform(now.position, now.rotation);
        body.setWorldTransform(placed);
        body.setInterpolationWorldTransform(placed);
        b.motion->setWorldTransform(placed);
        b.position = now.position;
        b.rotation = now.rotation;
    }
    b.pose = now;
    RefreshChildren(b);
    if (!stepping) return;

    if (rb.pendingPosition_ || rb.pendingRotation_) {
        btTransform target = body.getWorldTransform();
        if (rb.pendingPosition_) target.setOrigin(ToBt(*rb.pendingPosition_));
        if (rb.pendingRotation_) target.setRotation(ToBt(*rb.pendingRotation_));
        if (b.kinematic) {
            // The simulation moves a kinematic body from where it is to its motion state's pose
            // over the step, with the velocity that takes, so it shoves what is in the way.
            b.motion->setWorldTransform(target);
        } else {
            body.setWorldTransform(target);
            body.setInterpolationWorldTransform(target);
            b.motion->setWorldTransform(target);
        }
        b.moved = true;
        rb.pendingPosition_.reset();
        rb.pendingRotation_.reset();
    }

    if (!b.kinematic) {
        float inverseMass = 1.0f / rb.mass_;
        Vector3 v = rb.velocity_ + rb.pendingVelocityChange_ + rb.pendingImpulse_ * inverseMass +
                    (rb.pendingForce_ * inverseMass + rb.pendingAcceleration_) * dt;
        RigidbodyConstraints k = rb.constraints_;
        v = Masked(v, k, RigidbodyConstraints::FreezePositionX,
                   RigidbodyConstraints::FreezePositionY, RigidbodyConstraints::FreezePositionZ);
        Vector3 w =
            Masked(rb.angularVelocity_, k, RigidbodyConstraints::FreezeRotationX,
                   RigidbodyConstraints::FreezeRotationY, RigidbodyConstraints::FreezeRotationZ);
        body.setLinearVelocity(ToBt(v));
        body.setAngularVelocity(ToBt(w));
        b.stepVelocity = v;
    } else {
        b.stepVelocity = Vector3::zero();
    }
    rb.pendingForce_ = rb.pendingAcceleration_ = rb.pendingImpulse_ = rb.pendingVelocityChange_ =
        Vector3::zero();
}

void PhysicsWorld::Impl::RefreshChildren(BodyEntry& b) {
    if (b.solids.empty()) return;
    btTransform inverse = MakeTransform(b.pose.position, b.pose.rotation).inverse();
    int index = 0;
    bool changed = false;
    for (ColliderEntry* e : b.solids) {
        detail::Pose now = PoseOf(e->collider->transform());
        if (!(now == e->pose)) {
            if (!(now.scale == e->pose.scale)) {
                RebuildCompound(b);  // a new size: shapes and mass are worked out again
                return;
            }
            e->pose = now;
            e->world = detail::MakeWorldShape(e->shape, now.position, now.rotation, now.scale);
            btTransform child = inverse * MakeTransform(e->world.center, e->world.rotation);
            if (!NearlySame(child, e->childTransform)) {
                e->childTransform = child;
                b.compound->updateChildTransform(index, child, false);
                changed = true;
            }
        }
        ++index;
    }
    if (changed) b.compound->recalculateLocalAabb();
}

void PhysicsWorld::Impl::WriteBack() {
    for (auto& owned : bodies) {
        BodyEntry& b = *owned;
        Rigidbody& rb = *b.rb;
        btRigidBody& body = *b.body;
        if (b.kinematic && !b.moved) continue;
        const btTransform& t = body.getWorldTransform();
        Vector3 position = FromBt(t.getOrigin());
        Quaternion rotation = FromBt(t.getRotation()).normalized();
        Transform& transform = rb.transform();
        transform.SetPosition(position);
        // A body that may not turn keeps whatever rotation its scripts give its transform.
        if (b.kinematic || !HasAll(rb.constraints_, RigidbodyConstraints::FreezeRotation))
            transform.SetRotation(rotation);
        b.pose = PoseOf(transform);
        b.position = position;
        b.rotation = b.pose.rotation;
        b.moved = false;
        if (!b.kinematic) {
            rb.velocity_ = FromBt(body.getLinearVelocity());
            rb.angularVelocity_ = FromBt(body.getAngularVelocity());
        }
        for (ColliderEntry* e : b.solids) {
            e->pose = PoseOf(e->collider->transform());
            e->world =
                detail::MakeWorldShape(e->shape, e->pose.position, e->pose.rotation, e->pose.scale);
        }
        auto triggers = b.triggers;  // a trigger that changed size is rebuilt, which reorders
        for (ColliderEntry* e : triggers) PlaceOwnObject(*e, false);
        world.updateSingleAabb(&body);
    }
}

void PhysicsWorld::Impl::SyncFresh() {
    if (fresh.empty()) return;
    auto joined = fresh;  // placing may rebuild, which never adds to the list
    for (ColliderEntry* e : joined) {
        if (e->object)
            PlaceOwnObject(*e, false);
        else if (e->body != nullptr)
            PlaceBody(*e->body, 0.0f, false);
    }
}

}  // namespace engine
