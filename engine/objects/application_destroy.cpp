// Destroys are deferred to the end of the frame, so nothing leaves while a pass, a trigger
// callback or a routine step still iterates over it.
#include "engine/objects/application.h"
#include "engine/time/scheduler.h"

#include <algorithm>
#include <functional>

namespace engine {

// Takes objects and components away in stages. Destroy marks its target at once, so searches and
// passes skip it, and queues it; with a delay it only notes when the target is due.
// ProcessDestroys, run late in the frame and from the application's destructor, queues what has
// come due, runs OnDisable and OnDestroy, and takes the ids out of the registry. ReleaseDestroyed
// then frees what the registry no longer finds, once the pass lists have let go of it.
void Application::Destroy(GameObject& object, float delaySeconds) {
    if (object.destroying_) return;
    if (delaySeconds > 0.0f) {
        timedDestroys_.push_back({Ref<Object>(object), time_.time + delaySeconds});
        return;
    }
    MarkDestroying(object);
    destroyQueue_.push_back(Ref<Object>(object));
}

void Application::Destroy(Component& component, float delaySeconds) {
    if (component.destroying_) return;
    // The hierarchy lives in the transforms, and the code here uses an object's transform()
    // without a check, so a transform may leave only with its object.
    if (dynamic_cast<Transform*>(&component) != nullptr) {
        log_.Error("Destroying the transform component is not permitted; destroy the game object instead");
        return;
    }
    if (delaySeconds > 0.0f) {
        timedDestroys_.push_back({Ref<Object>(component), time_.time + delaySeconds});
        return;
    }
    component.destroying_ = true;
    destroyQueue_.push_back(Ref<Object>(component));
}

// Marks the whole subtree, so a later Destroy of a child or of one of its components returns early
// and is not queued a second time.
void Application::MarkDestroying(GameObject& object) {
    object.destroying_ = true;
    for (auto& c : object.components_) c->destroying_ = true;
    for (Transform* child : object.transform().children()) MarkDestroying(child->gameObject());
}

void Application::ProcessDestroys() {
    DestroyQueued();
    ReleaseDestroyed();
}

void Application::DestroyQueued() {
    // Destroy without a delay adds to destroyQueue_ and not to this list, so the loop's iterators
    // hold, and what it queues goes in the rounds below, within the same call.
    for (auto& timed : timedDestroys_) {
        // The slack counts a deadline as reached when rounding leaves the clock a hair short of
        // it.
        if (time_.time + kTimeEpsilon < timed.due && !quitting_) continue;
        if (Object* target = timed.target.Get()) {
            if (auto* go = dynamic_cast<GameObject*>(target))
                Destroy(*go);
            else if (auto* c = dynamic_cast<Component*>(target))
                Destroy(*c);
        }
        // An empty target is what the erase below looks for; this also drops entries whose target
        // was already gone.
        timed.target.Reset();
    }
    timedDestroys_.erase(std::remove_if(timedDestroys_.begin(), timedDestroys_.end(),
                                        [](const TimedDestroy& t) { return !t.target; }),
                         timedDestroys_.end());
    // OnDestroy may destroy more: keep going until nothing is left, within reason.
    for (int round = 0; round < 64 && !destroyQueue_.empty(); ++round) {
        // Callbacks push onto destroyQueue_, which may move its storage, so each round works on a
        // list of its own. If A's OnDestroy destroys B, A goes in one round and B in the next;
        // whatever is left after 64 rounds waits for the next ProcessDestroys.
        std::vector<Ref<Object>> queue;
        queue.swap(destroyQueue_);
        for (auto& ref : queue) {
            Object* target = ref.Get();
            if (target == nullptr) continue;
            if (auto* go = dynamic_cast<GameObject*>(target))
                DestroyNow(*go);
            else if (auto* c = dynamic_cast<Component*>(target))
                DestroyComponentNow(*c);
        }
    }
}

void Application::DestroyNow(GameObject& object) {
    // OnDisable over the whole subtree first, then OnDestroy, as when a scene closes.
    std::vector<GameObject*> subtree;
    std::function<void(GameObject&)> collect = [&](GameObject& go) {
        subtree.push_back(&go);
        for (Transform* child : go.transform().children()) collect(child->gameObject());
    };
    collect(object);
    // An inactive object or a disabled component gets no OnDisable here, while OnDestroy below
    // asks only that the component was awakened.
    for (GameObject* go : subtree) {
        if (!go->live_ || !go->activeInHierarchy()) continue;
        for (auto& c : go->components_)
            if (c->awakened_ && c->enabled_) SafeCall(*c, "OnDisable", [&] { c->OnDisable(); });
    }
    for (GameObject* go : subtree)
        for (auto& c : go->components_)
            if (c->awakened_) SafeCall(*c, "OnDestroy", [&] { c->OnDestroy(); });
    // Ids leave the registry only after the subtree's last callback, so a handler can still find
    // the other members by id.
    for (GameObject* go : subtree) {
        for (auto& c : go->components_) {
            scheduler_->ForgetOwner(*c);
            registry_->Remove(c->Id());
        }
        registry_->Remove(go->Id());
        // Covers an object that joined the subtree after MarkDestroying had run.
        go->destroying_ = true;
    }
    releasePending_ = true;
    // Only the top of the subtree is unlinked, as the links inside it go together with their
    // objects. A surviving parent would otherwise keep a pointer to a freed transform.
    if (Transform* parent = object.transform().parent()) {
        auto& siblings = parent->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &object.transform()),
                       siblings.end());
        object.transform().parent_ = nullptr;
        object.transform().PoseChanged();
    }
}

void Application::DestroyComponentNow(Component& c) {
    GameObject& owner = *c.owner_;
    if (c.awakened_ && c.enabled_ && owner.live_ && owner.activeInHierarchy())
        SafeCall(c, "OnDisable", [&] { c.OnDisable(); });
    if (c.awakened_) SafeCall(c, "OnDestroy", [&] { c.OnDestroy(); });
    scheduler_->ForgetOwner(c);
    registry_->Remove(c.Id());
    releasePending_ = true;
    auto& list = owner.components_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == &c) {
            // Ownership moves aside instead of ending, since the pass lists and pendingStart_ may
            // point at the component until ReleaseDestroyed prunes them.
            destroyedComponents_.push_back(std::move(*it));
            list.erase(it);
            break;
        }
}

void Application::ReleaseDestroyed() {
    if (!releasePending_) return;
    releasePending_ = false;
    // Being absent from the registry is what counts as gone. The test reads the component's own
    // id, so the lists must be pruned while the components still exist, before objects_ and
    // destroyedComponents_ free them.
    auto gone = [this](const Component* c) { return registry_->Find(c->Id()) == nullptr; };
    auto prune = [&](std::vector<Component*>& list) {
        list.erase(std::remove_if(list.begin(), list.end(), gone), list.end());
    };
    prune(updaters_);
    prune(fixedUpdaters_);
    prune(lateUpdaters_);
    prune(pendingStart_);
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [this](const auto& go) { return registry_->Find(go->Id()) == nullptr; }),
                   objects_.end());
    destroyedComponents_.clear();
}

}  // namespace engine
