// Finding the trigger overlaps and the new contacts a step produced. Part of PhysicsWorld.

#include <algorithm>

#include "engine/bullet_world_impl.h"

namespace engine {

using detail::BodyEntry;
using detail::ColliderEntry;
using detail::ObjectKind;
using detail::PairKey;
using detail::PendingEvent;

namespace {

// Solid colliders closer than this count as touching, so a body resting on the floor keeps its
// contact from step to step; the simulation keeps contact points a little beyond that.
constexpr float kContactOffset = 0.01f;

// The lower join order goes first, so colliders 7 and 3 give {3, 7} whichever way round they are
// reported, and a pair can be found again in the next step.
PairKey KeyOf(const ColliderEntry& a, const ColliderEntry& b) {
    return a.order < b.order ? PairKey{a.order, b.order} : PairKey{b.order, a.order};
}

// The user index tells which type the user pointer has, so it must be checked before that pointer
// is cast.
ObjectKind KindOf(const btCollisionObject* o) {
    return static_cast<ObjectKind>(o->getUserIndex());
}

// Asks the simulation for exact overlaps between one object that moves with a body and the
// rest of the world, and keeps the pairs that make trigger events.
class TriggerProbe : public btCollisionWorld::ContactResultCallback {
public:
    TriggerProbe(const PhysicsWorld::Impl& impl, const btCollisionObject& self, BodyEntry& body,
                 bool selfIsCompound, detail::TriggerPairs& found)
        : impl_(impl), self_(self), body_(body), compound_(selfIsCompound), found_(found) {}

    // Bullet asks this before the exact test, so a pair refused here costs no contact computation.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (other == &self_) return false;
        if (KindOf(other) == ObjectKind::Body) {
            // Two bodies' solid parts never make a trigger pair; a trigger meets any other body.
            auto* b = static_cast<const BodyEntry*>(other->getUserPointer());
            return !compound_ && b != &body_;
        }
        auto* c = static_cast<const ColliderEntry*>(other->getUserPointer());
        if (c->body == &body_) return false;  // a body's colliders never meet each other
        // Solid parts look only for triggers, while a trigger looks for solids and other triggers
        // alike.
        return !compound_ || c->trigger;
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int,
                             int index0, const btCollisionObjectWrapper* w1, int,
                             int index1) override {
        if (point.getDistance() > 0) return 0;  // near is not touching
        // Bullet may pass the two objects in either order, so each child index has to be matched
        // to its own object.
        bool selfFirst = w0->getCollisionObject() == &self_;
        const btCollisionObjectWrapper* mine = selfFirst ? w0 : w1;
        const btCollisionObjectWrapper* theirs = selfFirst ? w1 : w0;
        ColliderEntry* a = impl_.ResolveChild(
            mine->getCollisionObject(), selfFirst ? index0 : index1, mine->getCollisionShape());
        ColliderEntry* b = impl_.ResolveChild(
            theirs->getCollisionObject(), selfFirst ? index1 : index0, theirs->getCollisionShape());
        if (a == nullptr || b == nullptr || a == b) return 0;
        if (!a->trigger && !b->trigger) return 0;
        if (a->body != nullptr && a->body == b->body) return 0;
        // Several contact points, or a pair found from both sides, write the same key and leave
        // one entry, with the earlier collider first.
        found_[KeyOf(*a, *b)] = a->order < b->order ? std::make_pair(a, b) : std::make_pair(b, a);
        return 0;
    }

private:
    const PhysicsWorld::Impl& impl_;
    const btCollisionObject& self_;
    BodyEntry& body_;
    // True when self_ stands for all of a body's solid colliders, false when it is a single
    // trigger.
    bool compound_;
    detail::TriggerPairs& found_;
};

}  // namespace

// Finds the collider behind one side of a contact. A collider with its own object is returned
// directly. For a body, the child shape is the surest match; the index is next and relies on
// solids having the same order as the compound's children. Returns null when nothing fits, and
// callers skip such contacts.
ColliderEntry* PhysicsWorld::Impl::ResolveChild(const btCollisionObject* object, int childIndex,
                                                const btCollisionShape* childShape) const {
    if (object == nullptr) return nullptr;
    if (KindOf(object) == ObjectKind::Collider)
        return static_cast<ColliderEntry*>(object->getUserPointer());
    if (KindOf(object) != ObjectKind::Body) return nullptr;
    auto* b = static_cast<BodyEntry*>(object->getUserPointer());
    if (childShape != nullptr)
        for (ColliderEntry* e : b->solids)
            if (e->btShape.get() == childShape) return e;
    if (childIndex >= 0 && childIndex < static_cast<int>(b->solids.size()))
        return b->solids[static_cast<std::size_t>(childIndex)];
    // With no usable shape or index, only a body with a single solid leaves no doubt.
    return b->solids.size() == 1 ? b->solids.front() : nullptr;
}

// Queues a collision event only in the step where a pair begins to touch. Pairs already in
// touching are passed over, and a pair that separates drops out of it, so touching again later
// makes a new event.
void PhysicsWorld::Impl::GatherContacts() {
    std::map<PairKey, bool> touchingNow;
    std::map<PairKey, PendingEvent> started;
    int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            if (p.getDistance() > kContactOffset) continue;
            ColliderEntry* c0 = ResolveChild(o0, p.m_index0, nullptr);
            ColliderEntry* c1 = ResolveChild(o1, p.m_index1, nullptr);
            // Pairs with a trigger are left to GatherTriggers.
            if (c0 == nullptr || c1 == nullptr || c0 == c1 || c0->trigger || c1->trigger) continue;
            if (c0->body != nullptr && c0->body == c1->body) continue;
            bool dynamic0 = c0->body != nullptr && !c0->body->kinematic;
            bool dynamic1 = c1->body != nullptr && !c1->body->kinematic;
            // At least one side must be a body that is not kinematic; a kinematic body against a
            // static collider makes no collision event.
            if (!dynamic0 && !dynamic1) continue;
            PairKey key = KeyOf(*c0, *c1);
            // Marked before the check below, so that a lasting contact stays known; otherwise it
            // would be reported as new on every second step.
            touchingNow[key] = true;
            if (touching.count(key) != 0) continue;
            // A is the collider that joined first; the normal on body 1 points towards body 0.
            bool aIs0 = c0->order < c1->order;
            ColliderEntry* a = aIs0 ? c0 : c1;
            ColliderEntry* b = aIs0 ? c1 : c0;
            // One pair can have many contact points. The first fills in the event, and the later
            // ones only add their contact and impulse.
            auto [it, isNew] = started.try_emplace(key);
            PendingEvent& ev = it->second;
            if (isNew) {
                ev.type = PendingEvent::Type::CollisionEnter;
                ev.a = a->ref;
                ev.b = b->ref;
                // A collider without a body has no velocity. A dynamic body gives the velocity
                // kept in its entry, because solving the contact can already have changed the one
                // Bullet holds.
                auto velocityOf = [](const ColliderEntry* c) {
                    if (c->body == nullptr) return Vector3::zero();
                    return c->body->kinematic ? FromBt(c->body->body->getLinearVelocity())
                                              : c->body->stepVelocity;
                };
                if (a->body != nullptr) ev.bodyA = a->body->ref;
                if (b->body != nullptr) ev.bodyB = b->body->ref;
                ev.velocityA = velocityOf(a);
                ev.velocityB = velocityOf(b);
            }
            Vector3 normal = FromBt(p.m_normalWorldOnB);
            // After this the normal points towards A in both cases, which the contact list and the
            // impulse on A rely on.
            if (!aIs0) normal = -normal;
            ContactPoint cp;
            // The midpoint between the two surfaces: with a gap of 0.01 it lies 0.005 from each.
            cp.point = FromBt((p.m_positionWorldOnA + p.m_positionWorldOnB) * 0.5f);
            cp.normal = normal;
            cp.separation = p.getDistance();
            cp.thisCollider = a->collider;
            cp.otherCollider = b->collider;
            ev.contactsOnA.push_back(cp);
            // Adds up over all points of the pair, so the event carries the total push on A away
            // from B.
            ev.impulseOnA += normal * p.getAppliedImpulse();
        }
    }
    // Swapped only after the loop, which compares against the pairs of the previous step.
    touching.swap(touchingNow);
    // The map is sorted by key, so the events do not depend on the order of Bullet's manifolds.
    for (auto& [key, ev] : started) events.push_back(std::move(ev));
}

// Compares this step's overlaps with the last step's. Only objects belonging to bodies are probed,
// so two colliders that both lack a body never make a trigger pair.
void PhysicsWorld::Impl::GatherTriggers() {
    detail::TriggerPairs now;
    for (auto& owned : bodies) {
        BodyEntry& b = *owned;
        // The solids are tested together as one compound, while each trigger is an object of its
        // own and needs a separate test.
        if (!b.solids.empty()) {
            TriggerProbe probe(*this, *b.body, b, true, now);
            world.contactTest(b.body.get(), probe);
        }
        for (ColliderEntry* t : b.triggers) {
            TriggerProbe probe(*this, *t->object, b, false, now);
            world.contactTest(t->object.get(), probe);
        }
    }
    // Enter and stay in pair order, then the exits; the order of join decides, so a run is
    // the same every time.
    auto queue = [this](PendingEvent::Type type, ColliderEntry* a, ColliderEntry* b) {
        PendingEvent ev;
        ev.type = type;
        ev.a = a->ref;
        ev.b = b->ref;
        if (a->body != nullptr) ev.bodyA = a->body->ref;
        if (b->body != nullptr) ev.bodyB = b->body->ref;
        events.push_back(std::move(ev));
    };
    // If the last step had {1, 2} and {1, 5} and this one has {1, 2} and {1, 7}, the queue gets
    // stay for {1, 2}, enter for {1, 7}, then exit for {1, 5}.
    for (const auto& [key, pair] : now)
        queue(triggerPairs.count(key) != 0 ? PendingEvent::Type::TriggerStay
                                           : PendingEvent::Type::TriggerEnter,
              pair.first, pair.second);
    // These pointers date from the previous step, so a collider destroyed since must be out of
    // triggerPairs before this runs.
    for (const auto& [key, pair] : triggerPairs)
        if (now.count(key) == 0) queue(PendingEvent::Type::TriggerExit, pair.first, pair.second);
    triggerPairs.swap(now);
}

}  // namespace engine
