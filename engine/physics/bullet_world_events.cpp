// Finding the trigger overlaps and the new contacts a step produced. Part of PhysicsWorld.

#include <algorithm>

#include "engine/physics/bullet_world_impl.h"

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

// Both argument orders give one key, so a pair is recognised whichever side reports it: colliders
// with orders 7 and 3 yield {3, 7} either way. Orders come from a counter that only goes up, so a
// key is not taken over by a later collider.
PairKey KeyOf(const ColliderEntry& a, const ColliderEntry& b) {
    return a.order < b.order ? PairKey{a.order, b.order} : PairKey{b.order, a.order};
}

// The index can hold a value that is neither kind, so callers compare it with the kind they expect
// before casting the user pointer.
ObjectKind KindOf(const btCollisionObject* o) {
    return static_cast<ObjectKind>(o->getUserIndex());
}

bool IsTrigger(const btBroadphaseProxy* proxy) {
    return (proxy->m_collisionFilterGroup & detail::kAnyTrigger) != 0;
}

// Files a trigger pair under its key, the collider that joined first first.
void Note(detail::TriggerPairs& found, ColliderEntry* a, ColliderEntry* b) {
    if (b->order < a->order) std::swap(a, b);
    found.push_back({KeyOf(*a, *b), a, b});
}

// Needs a list sorted by key; on an unsorted one the binary search can miss a key that is there.
bool Holds(const std::vector<PairKey>& sorted, const PairKey& key) {
    return std::binary_search(sorted.begin(), sorted.end(), key);
}

// Looks at the key alone, so sorting and searching agree on the order whatever the pointers are.
bool ByKey(const detail::TriggerPair& x, const detail::TriggerPair& y) {
    return x.key < y.key;
}

}  // namespace

// Turns a simulation object back into a collider. A static or trigger is its own object; a body's
// solids share one, so the child shape is tried first, then the child index. Null means the
// collider can't be told.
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
    // The index fits because RebuildCompound adds the children in the order of `solids`.
    if (childIndex >= 0 && childIndex < static_cast<int>(b->solids.size()))
        return b->solids[static_cast<std::size_t>(childIndex)];
    // With no usable index only a lone solid is unambiguous.
    return b->solids.size() == 1 ? b->solids.front() : nullptr;
}

// Reads the contact points the step left, and queues an enter event for each pair that `touching`
// does not hold from the step before. A pair that parts just drops out of the list, so meeting
// again counts as new.
void PhysicsWorld::Impl::GatherContacts() {
    touchingNow.clear();
    // Ordered by key, so events come out in join order however the dispatcher orders its
    // manifolds.
    std::map<PairKey, PendingEvent> started;
    int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            // Distance is negative when the shapes penetrate: -0.002 and 0.004 both count, 0.015
            // does not.
            if (p.getDistance() > kContactOffset) continue;
            ColliderEntry* c0 = ResolveChild(o0, p.m_index0, nullptr);
            ColliderEntry* c1 = ResolveChild(o1, p.m_index1, nullptr);
            if (c0 == nullptr || c1 == nullptr || c0 == c1 || c0->trigger || c1->trigger) continue;
            if (c0->body != nullptr && c0->body == c1->body) continue;
            bool dynamic0 = c0->body != nullptr && !c0->body->kinematic;
            bool dynamic1 = c1->body != nullptr && !c1->body->kinematic;
            // Statics and kinematic bodies make no contact events among themselves; one side has
            // to be dynamic.
            if (!dynamic0 && !dynamic1) continue;
            PairKey key = KeyOf(*c0, *c1);
            // Pushed once per contact point, so a box resting on four points adds its key four
            // times until the sort and unique below.
            touchingNow.push_back(key);
            // `touching` is still the previous step's list here; it is replaced only after the
            // loop.
            if (Holds(touching, key)) continue;
            // A is the collider that joined first; the normal on body 1 points towards body 0.
            bool aIs0 = c0->order < c1->order;
            ColliderEntry* a = aIs0 ? c0 : c1;
            ColliderEntry* b = aIs0 ? c1 : c0;
            // Further points of the same pair, even from another manifold, add to the one event.
            auto [it, isNew] = started.try_emplace(key);
            PendingEvent& ev = it->second;
            if (isNew) {
                ev.type = PendingEvent::Type::CollisionEnter;
                ev.a = a->ref;
                ev.b = b->ref;
                // The solver has already changed a dynamic body's velocity by now, so the one the
                // step started from is reported.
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
            // The normal has to point towards A, so it is turned round when A is body 1.
            if (!aIs0) normal = -normal;
            ContactPoint cp;
            cp.point = FromBt((p.m_positionWorldOnA + p.m_positionWorldOnB) * 0.5f);
            cp.normal = normal;
            cp.separation = p.getDistance();
            cp.thisCollider = a->collider;
            cp.otherCollider = b->collider;
            ev.contactsOnA.push_back(cp);
            // Sums the impulses along the normal; friction is not part of it.
            ev.impulseOnA += normal * p.getAppliedImpulse();
        }
    }
    // Unique drops only neighbouring duplicates, and Holds searches this list next step, so it
    // must be sorted first.
    std::sort(touchingNow.begin(), touchingNow.end());
    touchingNow.erase(std::unique(touchingNow.begin(), touchingNow.end()), touchingNow.end());
    touching.swap(touchingNow);
    for (auto& [key, ev] : started) events.push_back(std::move(ev));
}

// Called by the dispatcher for each broadphase pair. Returning early gives trigger pairs no
// contact work, yet leaves them in the pair cache, where GatherTriggers finds them.
void PhysicsWorld::Impl::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                      const btDispatcherInfo& info) {
    if (IsTrigger(pair.m_pProxy0) || IsTrigger(pair.m_pProxy1)) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

void PhysicsWorld::Impl::GatherTriggers() {
    // The broadphase holds every pair whose (slightly grown) boxes overlap, kept current by
    // the step and by every placement since; the shapes decide.
    detail::TriggerPairs& now = triggersNow;
    now.clear();
    const btBroadphasePairArray& pairs = world.getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        const btBroadphasePair& pair = pairs[i];
        const btBroadphaseProxy* first = pair.m_pProxy0;
        const btBroadphaseProxy* second = pair.m_pProxy1;
        // Afterwards `first` is a trigger; `second` may be one too.
        if (!IsTrigger(first)) {
            if (!IsTrigger(second)) continue;
            std::swap(first, second);
        }
        // The cast holds because Attach gives the trigger groups only to collider objects.
        auto* trigger = static_cast<ColliderEntry*>(
            static_cast<const btCollisionObject*>(first->m_clientObject)->getUserPointer());
        auto* other = static_cast<const btCollisionObject*>(second->m_clientObject);
        if (KindOf(other) == ObjectKind::Body) {
            // A trigger meets the solid parts of any body but its own.
            auto* body = static_cast<BodyEntry*>(other->getUserPointer());
            if (trigger->body == body) continue;
            // A body has one broadphase box for its whole compound, so each solid is tested and
            // one broadphase pair can yield several trigger pairs.
            for (ColliderEntry* solid : body->solids)
                if (detail::Overlaps(trigger->world, solid->world)) Note(now, trigger, solid);
            continue;
        }
        if (KindOf(other) != ObjectKind::Collider) continue;
        auto* c = static_cast<ColliderEntry*>(other->getUserPointer());
        if (trigger->body == nullptr && c->body == nullptr) continue;  // neither moves
        if (trigger->body != nullptr && trigger->body == c->body) continue;
        if (detail::Overlaps(trigger->world, c->world)) Note(now, trigger, c);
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
    std::sort(now.begin(), now.end(), ByKey);
    now.erase(std::unique(now.begin(), now.end(),
                          [](const auto& x, const auto& y) { return x.key == y.key; }),
              now.end());
    // Both lists must be sorted by key for this.
    auto held = [](const detail::TriggerPairs& pairs, const detail::TriggerPair& p) {
        return std::binary_search(pairs.begin(), pairs.end(), p, ByKey);
    };
    // With {1,4} and {2,5} held before and {2,5} and {3,6} now, this queues stay for {2,5} and
    // enter for {3,6}; the loop after it queues exit for {1,4}.
    for (const detail::TriggerPair& p : now)
        queue(held(triggerPairs, p) ? PendingEvent::Type::TriggerStay
                                    : PendingEvent::Type::TriggerEnter,
              p.a, p.b);
    // The pointers date from the step before, which is sound because ForgetPairs drops a
    // collider's pairs when it is removed. Such a pair therefore gets no exit here.
    for (const detail::TriggerPair& p : triggerPairs)
        if (!held(now, p)) queue(PendingEvent::Type::TriggerExit, p.a, p.b);
    // The old list becomes the next step's scratch storage, cleared on entry.
    triggerPairs.swap(now);
}

}  // namespace engine
