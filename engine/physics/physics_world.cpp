/*
 * Runs the physics world on top of Bullet: stepping, handing out events, and answering casts and
 * overlaps. Step brings poses in, simulates, writes poses back and gathers events into a list held
 * by Impl, which DispatchEvents empties later, so handlers run after the step and not inside it.
 * Casts share CastAll and OverlapSphere runs on its own, but both work in two passes: the
 * broadphase offers candidates by bounding box, then each collider is tested by its exact shape.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/diagnostics/debug_draw.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"
#include "engine/physics/bullet_world_impl.h"

namespace engine {

using detail::BodyEntry;
using detail::ColliderEntry;
using detail::ObjectKind;
using detail::PendingEvent;

namespace {

// Recording is for drawing what the game cast lately; a flag left on must not grow forever.
// How far a cast with no end is drawn.
constexpr float kDrawnRayCap = 50.0f;

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// UseGlobal counts triggers just as Collide does; only an explicit Ignore leaves them out.
bool TriggersCount(QueryTriggerInteraction q) {
    return q != QueryTriggerInteraction::Ignore;
}

// Candidates for a query, from the simulation's broadphase, each once. Bullet has one callback
// base for rays and one for boxes; both hand over the proxies the same way.
template <class Callback>
class Candidates : public Callback {
public:
    // Keeps a reference to the caller's list, which must outlive the callback.
    explicit Candidates(std::vector<const btCollisionObject*>& out) : out_(out) {}
    // Bullet keeps the collision object behind a proxy in m_clientObject. Returning true lets the
    // search go on, since the first box met need not hold the nearest shape.
    bool process(const btBroadphaseProxy* proxy) override {
        out_.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }

private:
    std::vector<const btCollisionObject*>& out_;
};
using RayCandidates = Candidates<btBroadphaseRayCallback>;
using BoxCandidates = Candidates<btBroadphaseAabbCallback>;

// The part of the ray [0, length] inside the box, or none.
bool ClipToBox(Vector3 o, Vector3 d, double length, const btVector3& lo, const btVector3& hi,
               double& t0, double& t1) {
    // The interval starts as the whole ray and each axis can only shrink it. From (-5, 0, 0) along
    // +X, with a box from -1 to 1 on every axis, X gives a = 4 and b = 6, Y and Z set no limit,
    // and the result is t0 = 4, t1 = 6.
    t0 = 0;
    t1 = length;
    const double oo[3] = {o.x, o.y, o.z}, dd[3] = {d.x, d.y, d.z};
    for (int i = 0; i < 3; ++i) {
        // Along an axis the ray hardly moves on, a division would blow up, so the origin alone
        // decides: outside the slab is a miss, inside it the axis sets no limit.
        if (std::fabs(dd[i]) < 1e-15) {
            if (oo[i] < lo[i] || oo[i] > hi[i]) return false;
            continue;
        }
        double a = (lo[i] - oo[i]) / dd[i], b = (hi[i] - oo[i]) / dd[i];
        // A ray heading towards the negative side meets the high face first.
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    return true;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Application& app) : app_(app), impl_(std::make_unique<Impl>(*this)) {}

PhysicsWorld::~PhysicsWorld() = default;

int PhysicsWorld::colliderCount() const {
    return static_cast<int>(impl_->colliders.size());
}
int PhysicsWorld::bodyCount() const {
    return static_cast<int>(impl_->bodies.size());
}

// ---------------------------------------------------------------------------------------------
// The step

void PhysicsWorld::Step(float dt) {
    // Written as a negation so that NaN is refused too. A refused dt leaves the world and the
    // queued events as they were.
    if (!(dt > 0.0f) || !std::isfinite(dt)) return;
    Impl& impl = *impl_;
    // A new step length means applying every body's settings again before the simulation runs, so
    // no body steps with settings made for the old one.
    if (dt != impl.fixedDt) {
        impl.fixedDt = dt;
        for (auto& b : impl.bodies) impl.ApplyBodySettings(*b);
    }
    impl.fresh.clear();
    impl.PushPoses(dt, true);
    // Exactly one step of exactly dt: the frame already cut game time into fixed steps.
    impl.world.stepSimulation(dt, 0, dt);
    impl.WriteBack();
    impl.GatherContacts();
    impl.GatherTriggers();
}

void PhysicsWorld::SyncTransforms() {
    impl_->PushPoses(0.0f, false);
}

void PhysicsWorld::SetGravity(Vector3 gravity) {
    if (!Finite(gravity)) {
        app_.log().Error("Gravity must be finite");
        return;
    }
    gravity_ = gravity;
    impl_->world.setGravity(ToBt(gravity));
    // Bullet's setGravity can hand the new value straight to its bodies, so each body's own
    // settings go on afterwards; otherwise a body with gravity switched off could start to fall.
    for (auto& b : impl_->bodies) impl_->ApplyBodySettings(*b);
}

// ---------------------------------------------------------------------------------------------
// Joining and leaving

void PhysicsWorld::Register(Collider& collider) {
    impl_->AddCollider(collider);
}
void PhysicsWorld::Unregister(Collider& collider) {
    impl_->RemoveCollider(collider);
}
void PhysicsWorld::OnColliderChanged(Collider& collider) {
    if (collider.entry_ != nullptr) impl_->RebuildCollider(*collider.entry_);
}
void PhysicsWorld::Register(Rigidbody& body) {
    impl_->AddBody(body);
}
void PhysicsWorld::Unregister(Rigidbody& body) {
    impl_->RemoveBody(body);
}
void PhysicsWorld::OnBodyChanged(Rigidbody& body) {
    BodyEntry* b = body.entry_;
    if (b == nullptr) return;
    // The entry remembers the kind it was built with, so a mismatch means the body switched
    // between kinematic and dynamic, not just a value such as mass or drag.
    if (body.isKinematic() != b->kinematic)
        impl_->RebuildCompound(*b);  // the broadphase group changes with it
    else
        impl_->ApplyBodySettings(*b);
}

// ---------------------------------------------------------------------------------------------
// Events

void PhysicsWorld::DispatchEvents() {
    std::vector<PendingEvent> events;
    // The queue is taken over before any handler runs. Events queued by a handler land in
    // impl_->events, where they cannot disturb the loop below, and wait for the next call.
    events.swap(impl_->events);
    // Everyone on the collider's object hears it, and the body's object as well when the collider
    // sits on a child of its body. Disabled components hear it too: switching a script off
    // pauses its updates, not what the physics tells it.
    struct Recipients {
        std::array<GameObject*, 2> objects{};
        std::size_t count = 0;
        GameObject** begin() { return objects.data(); }
        GameObject** end() { return objects.data() + count; }
    };
    auto recipients = [](Collider& c, Rigidbody* body) {
        Recipients out;
        out.objects[out.count++] = &c.gameObject();
        // Compares objects, so a collider sitting on the same object as its body is told once, not
        // twice.
        if (body != nullptr && &body->gameObject() != &c.gameObject())
            out.objects[out.count++] = &body->gameObject();
        return out;
    };
    // Handed out by handle, so a component removed by an earlier handler is skipped. One list
    // serves every delivery of this call.
    std::vector<Ref<Component>> components;
    auto deliver = [this, &components](GameObject& go, const char* what, auto&& call) {
        if (go.IsDestroying() || !go.activeInHierarchy()) return;
        components.clear();
        // Handlers may add or remove components, which would upset a walk over the live list, so
        // handles are copied first. A component added meanwhile misses this delivery.
        for (const auto& c : go.components()) components.emplace_back(c.get());
        for (const Ref<Component>& ref : components) {
            Component* c = ref.Get();
            // Asked again before each call, because an earlier handler may have deactivated the
            // object.
            if (c == nullptr || !go.activeInHierarchy()) continue;
            app_.SafeCall(*c, what, [&] { call(*c); });
        }
    };
    for (PendingEvent& ev : events) {
        Collider* a = ev.a.Get();
        Collider* b = ev.b.Get();
        // A collider that left the world since the step (switched off by an earlier handler, or
        // on its way out) is not heard from again.
        if (a == nullptr || b == nullptr || a->entry_ == nullptr || b->entry_ == nullptr) continue;
        if (a->gameObject().IsDestroying() || b->gameObject().IsDestroying()) continue;
        // Either body may be null, and then only the collider's own object is told.
        Rigidbody* bodyA = ev.bodyA.Get();
        Rigidbody* bodyB = ev.bodyB.Get();
        switch (ev.type) {
            case PendingEvent::Type::TriggerEnter:
            case PendingEvent::Type::TriggerStay:
            case PendingEvent::Type::TriggerExit: {
                const char* what = ev.type == PendingEvent::Type::TriggerEnter  ? "OnTriggerEnter"
                                   : ev.type == PendingEvent::Type::TriggerStay ? "OnTriggerStay"
                                                                                : "OnTriggerExit";
                auto call = [type = ev.type](Component& c, Collider& other) {
                    if (type == PendingEvent::Type::TriggerEnter)
                        c.OnTriggerEnter(other);
                    else if (type == PendingEvent::Type::TriggerStay)
                        c.OnTriggerStay(other);
                    else
                        c.OnTriggerExit(other);
                };
                for (GameObject* go : recipients(*a, bodyA))
                    deliver(*go, what, [&](Component& c) { call(c, *b); });
                // Handlers on the first side may have destroyed either collider, and the second
                // side needs both, so the handles are asked again. The break ends this event only.
                if (ev.b.Get() == nullptr || ev.a.Get() == nullptr) break;
                for (GameObject* go : recipients(*b, bodyB))
                    deliver(*go, what, [&](Component& c) { call(c, *a); });
                break;
            }
            case PendingEvent::Type::CollisionEnter: {
                Collision seenByA;
                seenByA.collider = b;
                seenByA.rigidbody = bodyB;
                // Other minus own: with A moving at (2, 0, 0) and B at rest, A is told (-2, 0, 0)
                // and B is told (2, 0, 0).
                seenByA.relativeVelocity = ev.velocityB - ev.velocityA;
                seenByA.impulse = ev.impulseOnA;
                seenByA.contacts = ev.contactsOnA;
                Collision seenByB;
                seenByB.collider = a;
                seenByB.rigidbody = bodyA;
                seenByB.relativeVelocity = ev.velocityA - ev.velocityB;
                seenByB.impulse = -ev.impulseOnA;
                // The contacts are stored as A sees them, so B gets mirrored ones; point and
                // separation are the same from both sides. Each cp is a copy, which leaves the
                // event's list intact.
                for (ContactPoint cp : ev.contactsOnA) {
                    cp.normal = -cp.normal;
                    std::swap(cp.thisCollider, cp.otherCollider);
                    seenByB.contacts.push_back(cp);
                }
                for (GameObject* go : recipients(*a, bodyA))
                    deliver(*go, "OnCollisionEnter",
                            [&](Component& c) { c.OnCollisionEnter(seenByA); });
                if (ev.b.Get() == nullptr || ev.a.Get() == nullptr) break;
                for (GameObject* go : recipients(*b, bodyB))
                    deliver(*go, "OnCollisionEnter",
                            [&](Component& c) { c.OnCollisionEnter(seenByB); });
                break;
            }
        }
    }
    // The storage goes back for the next step's events, unless a handler queued some already.
    events.clear();
    if (impl_->events.empty()) impl_->events.swap(events);
}

// ---------------------------------------------------------------------------------------------
// Queries

namespace {

struct Found {
    ColliderEntry* entry;
    detail::ShapeHit hit;
};

}  // namespace

// Every collider the cast meets, in no order.
static std::vector<Found> CastAll(PhysicsWorld::Impl& impl, Vector3 origin, Vector3 direction,
                                  float radius, float maxDistance, LayerMask mask,
                                  QueryTriggerInteraction q) {
    std::vector<Found> found;
    Vector3 d = direction.normalized();
    // The range checks are phrased so that NaN fails them too. An infinite maxDistance is allowed,
    // an infinite radius is not.
    if (d == Vector3::zero() || !Finite(origin) || !Finite(d) || !(maxDistance > 0.0f) ||
        !(radius >= 0.0f) || !std::isfinite(radius))
        return found;
    // Without this, a cast made right after a collider joined could miss it.
    impl.SyncFresh();
    // Only the stretch of the ray inside the world's box goes to the broadphase, so an endless
    // ray stays a short one.
    btVector3 lo, hi;
    impl.broadphase.getBroadphaseAabb(lo, hi);
    if (lo.x() > hi.x()) return found;  // nothing in the world
    // A sphere can touch a shape while its centre passes outside the world's box, so the box grows
    // by the radius. The extra 0.1 is slack, which also gives a perfectly flat world some
    // thickness.
    btVector3 grow(radius + 0.1f, radius + 0.1f, radius + 0.1f);
    double t0 = 0, t1 = 0;
    double length = std::isfinite(maxDistance) ? static_cast<double>(maxDistance) : 1e30;
    if (!ClipToBox(origin, d, length, lo - grow, hi + grow, t0, t1)) return found;
    btVector3 from = ToBt(origin + d * static_cast<float>(t0));
    btVector3 to = ToBt(origin + d * static_cast<float>(t1));
    std::vector<const btCollisionObject*> candidates;
    RayCandidates callback(candidates);
    btVector3 ray = to - from;
    // When the clipped stretch shrinks to a point it has no direction to normalise, so d serves
    // instead.
    btVector3 unit = ray.length2() > 0 ? ray.normalized() : ToBt(d);
    for (int i = 0; i < 3; ++i) {
        // Bullet's ray test reads the inverse direction, its signs and the length from the
        // callback. A zero component gets a huge inverse in place of a division by zero.
        callback.m_rayDirectionInverse[i] = unit[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / unit[i];
        callback.m_signs[i] = callback.m_rayDirectionInverse[i] < 0;
    }
    callback.m_lambda_max = unit.dot(ray);
    btVector3 sweep(radius, radius, radius);
    // The corners widen each box by the radius, so a sphere cast also finds boxes its centre line
    // misses. With radius 0 this is a plain ray.
    impl.broadphase.rayTest(from, to, callback, -sweep, sweep);
    auto consider = [&](ColliderEntry* e) {
        if (e->trigger && !TriggersCount(q)) return;
        if (!mask.Contains(e->collider->gameObject().layer())) return;
        // Tested from the real origin over the full maxDistance, not the clipped stretch, so the
        // distance counts from where the caller's ray starts.
        if (auto hit = detail::CastAgainst(e->world, origin, d, maxDistance, radius))
            found.push_back({e, *hit});
    };
    for (const btCollisionObject* o : candidates) {
        // The user index tells what the user pointer points at, so it must be read before the
        // cast. A Body object stands for all its solid colliders, and each of them is filtered and
        // tested separately.
        if (static_cast<ObjectKind>(o->getUserIndex()) == ObjectKind::Collider)
            consider(static_cast<ColliderEntry*>(o->getUserPointer()));
        else if (static_cast<ObjectKind>(o->getUserIndex()) == ObjectKind::Body)
            for (ColliderEntry* e : static_cast<BodyEntry*>(o->getUserPointer())->solids)
                consider(e);
    }
    // Callers take front() as the nearest hit, so this order must hold. Equal distances fall back
    // on the entries' order, which keeps the result independent of how the broadphase listed the
    // candidates.
    std::sort(found.begin(), found.end(), [](const Found& x, const Found& y) {
        if (x.hit.distance != y.hit.distance) return x.hit.distance < y.hit.distance;
        return x.entry->order < y.entry->order;
    });
    return found;
}

static RaycastHit MakeHit(const Found& f) {
    RaycastHit hit;
    hit.collider = f.entry->collider;
    hit.rigidbody = f.entry->body != nullptr ? f.entry->body->rb : nullptr;
    hit.point = f.hit.point;
    hit.normal = f.hit.normal;
    hit.distance = f.hit.distance;
    return hit;
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                           LayerMask layerMask, QueryTriggerInteraction triggers) {
    auto found = CastAll(*impl_, origin, direction, 0.0f, maxDistance, layerMask, triggers);
    DrawCast(origin, direction, maxDistance, !found.empty(),
             found.empty() ? 0.0f : found.front().hit.distance);
    // On a miss the caller's hit is left untouched, so only the return value tells whether it was
    // filled.
    if (found.empty()) return false;
    hit = MakeHit(found.front());
    return true;
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                           LayerMask layerMask, QueryTriggerInteraction triggers) {
    RaycastHit unused;
    return Raycast(origin, direction, unused, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction,
                                                 float maxDistance, LayerMask layerMask,
                                                 QueryTriggerInteraction triggers) {
    auto found = CastAll(*impl_, origin, direction, 0.0f, maxDistance, layerMask, triggers);
    DrawCast(origin, direction, maxDistance, !found.empty(),
             found.empty() ? 0.0f : found.front().hit.distance);
    std::vector<RaycastHit> hits;
    hits.reserve(found.size());
    for (const Found& f : found) hits.push_back(MakeHit(f));
    return hits;
}

bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                              float maxDistance, LayerMask layerMask,
                              QueryTriggerInteraction triggers) {
    auto found = CastAll(*impl_, origin, direction, radius, maxDistance, layerMask, triggers);
    // Only the path of the sphere's centre is drawn; the radius does not show.
    DrawCast(origin, direction, maxDistance, !found.empty(),
             found.empty() ? 0.0f : found.front().hit.distance);
    if (found.empty()) return false;
    hit = MakeHit(found.front());
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius,
                                                   LayerMask layerMask,
                                                   QueryTriggerInteraction triggers) {
    std::vector<Collider*> out;
    // A radius of 0 passes and asks about a single point.
    if (!Finite(center) || !(radius >= 0.0f) || !std::isfinite(radius)) return out;
    impl_->SyncFresh();
    std::vector<const btCollisionObject*> candidates;
    BoxCandidates callback(candidates);
    btVector3 r(radius, radius, radius);
    // The query box reaches beyond the sphere at its corners, so OverlapsSphere still has to weed
    // out candidates.
    impl_->broadphase.aabbTest(ToBt(center) - r, ToBt(center) + r, callback);
    std::vector<ColliderEntry*> hits;
    auto consider = [&](ColliderEntry* e) {
        if (e->trigger && !TriggersCount(triggers)) return;
        if (!layerMask.Contains(e->collider->gameObject().layer())) return;
        if (detail::OverlapsSphere(e->world, center, radius)) hits.push_back(e);
    };
    for (const btCollisionObject* o : candidates) {
        if (static_cast<ObjectKind>(o->getUserIndex()) == ObjectKind::Collider)
            consider(static_cast<ColliderEntry*>(o->getUserPointer()));
        else if (static_cast<ObjectKind>(o->getUserIndex()) == ObjectKind::Body)
            for (ColliderEntry* e : static_cast<BodyEntry*>(o->getUserPointer())->solids)
                consider(e);
    }
    std::sort(hits.begin(), hits.end(),
              [](const ColliderEntry* x, const ColliderEntry* y) { return x->order < y->order; });
    out.reserve(hits.size());
    for (ColliderEntry* e : hits) out.push_back(e->collider);
    return out;
}

void PhysicsWorld::DrawCast(Vector3 origin, Vector3 direction, float maxDistance, bool hit,
                           float hitDistance) {
    DebugDraw& draw = app_.debugDraw();
    if (!drawCasts_ || !draw.enabled()) return;
    // Only a miss is capped: an endless miss is drawn 50 units long, while a hit at 80 is drawn
    // over all 80.
    float length = hit ? hitDistance : std::min(maxDistance, kDrawnRayCap);
    draw.DrawRay(origin, direction.normalized() * length,
                 hit ? DebugDraw::Color::green() : DebugDraw::Color::red());
}

}  // namespace engine
