// Objects coming to life: creation, builds that hold Awake back until every value is set, and
// the enable and activation calls that follow a switch.
#include "engine/objects/application.h"
#include "engine/objects/scene_manager.h"
#include "engine/time/scheduler.h"

#include <algorithm>

namespace engine {

// Outside a build the object is live before its Transform is attached, so that Transform wakes at
// once. Inside a build it stays not live and is queued for EndBuild.
GameObject& Application::CreateGameObject(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject& go = *owned;
    go.app_ = this;
    go.id_ = registry_->Add(&go);
    // The build's handle counts only while a scene is being built. ApplySceneLoad resets it to 0
    // afterwards, so objects instantiated during play join the active scene.
    go.sceneHandle_ = buildDepth_ > 0 && buildSceneHandle_ != 0 ? buildSceneHandle_
                                                                 : scenes_->GetActiveScene().handle;
    objects_.push_back(std::move(owned));
    go.live_ = buildDepth_ == 0;
    go.AddComponent<Transform>();
    go.transform_ = go.GetComponent<Transform>();
    if (parent != nullptr) {
        go.transform_->parent_ = parent;
        parent->children_.push_back(go.transform_);
        // The flag starts out true, so a child of a switched-off parent needs it worked out again.
        go.RefreshActiveInHierarchy();
    }
    if (buildDepth_ > 0) buildQueue_.push_back(&go);
    return go;
}

// Wrapping the factory in a build lets it set every field before Awake runs. Called inside another
// build, it leaves the waking to the outermost EndBuild, so the returned object may not have woken
// yet.
GameObject& Application::Instantiate(
    const std::function<GameObject&(Application&, Transform*)>& factory, Transform* parent) {
    BeginBuild();
    GameObject* root = nullptr;
    try {
        root = &factory(*this, parent);
    } catch (...) {
        // Keeps the depth balanced, or no later build would ever reach zero. Objects made before
        // the throw still go live.
        EndBuild();
        throw;
    }
    EndBuild();
    return *root;
}

void Application::BeginBuild() { ++buildDepth_; }

void Application::EndBuild() {
    if (buildDepth_ == 0 || --buildDepth_ > 0) return;
    std::vector<GameObject*> built;
    // Emptying the queue first lets an Awake run a build of its own without changing the list
    // walked here.
    built.swap(buildQueue_);
    // All go live before the first Awake, so an Awake that activates or adds to a later object of
    // the batch takes effect immediately.
    for (GameObject* go : built) go->live_ = true;
    for (GameObject* go : built) {
        if (go->destroying_ || !go->activeInHierarchy()) continue;
        // Awake may add components and move the vector's storage, so the loop goes by index and
        // reads the size again each time.
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            Component& c = *go->components_[i];
            if (c.awakened_ || c.destroying_) continue;
            AwakenComponent(c);
            if (!go->activeInHierarchy()) break;  // Awake may switch its own object off
        }
    }
}

void Application::OnComponentAttached(GameObject& owner, Component& component) {
    component.owner_ = &owner;
    component.app_ = this;
    component.id_ = registry_->Add(&component);
    component.attachOrder_ = nextAttachOrder_++;
    // On a live, active object Awake runs before AddComponent returns; otherwise it waits for
    // EndBuild or the first activation.
    if (owner.live_ && owner.activeInHierarchy()) AwakenComponent(component);
}

void Application::AwakenComponent(Component& c) {
    // Set before Awake runs, so a nested activation cannot wake the component twice.
    c.awakened_ = true;
    pendingStartsMayRun_ = true;
    // Only what has woken can start: the switched-off rooms' components stay off the list (and
    // out of every frame's scan) until they are first activated.
    if (startPassAt_ < startPass_.size() && c.attachOrder_ < startPassLimit_ &&
        c.attachOrder_ > startPass_[startPassAt_]->attachOrder_) {
        // Woken by a Start of the running pass, and its turn in that pass is still to come: a
        // pass over everything added before it would meet it there.
        auto at = std::upper_bound(
            startPass_.begin() + static_cast<std::ptrdiff_t>(startPassAt_) + 1, startPass_.end(), &c,
            [](const Component* a, const Component* b) { return a->attachOrder_ < b->attachOrder_; });
        // With orders 3, 7, 9 in the pass and 3 now starting, a component of order 8 lands between
        // 7 and 9.
        startPass_.insert(at, &c);
    } else {
        // A component attached early may wake late: order 5 arriving after order 12 clears the
        // flag.
        if (!pendingStart_.empty() && pendingStart_.back()->attachOrder_ > c.attachOrder_)
            pendingStartInOrder_ = false;
        pendingStart_.push_back(&c);
    }
    SafeCall(c, "Awake", [&] { c.Awake(); });
    // Awake may have disabled or destroyed the component or switched its object off, so everything
    // is checked again. A disabled component gets Awake but no OnEnable.
    if (c.enabled_ && !c.destroying_ && c.owner_->activeInHierarchy()) {
        ListForPasses(c);
        SafeCall(c, "OnEnable", [&] { c.OnEnable(); });
    }
}

void Application::SetComponentEnabled(Component& c, bool enabled) {
    // Stored even when no callback follows, because EndBuild and Activate read it later.
    c.enabled_ = enabled;
    if (enabled) pendingStartsMayRun_ = true;
    if (!c.owner_->live_ || !c.owner_->activeInHierarchy() || c.destroying_) return;
    if (enabled) {
        // Happens when an earlier Awake of the same batch enables a component whose turn has not
        // come. AwakenComponent then calls OnEnable itself.
        if (!c.awakened_) {
            AwakenComponent(c);
        } else {
            ListForPasses(c);
            SafeCall(c, "OnEnable", [&] { c.OnEnable(); });
        }
    } else if (c.awakened_) {
        passesHoldSwitchedOff_ = true;
        SafeCall(c, "OnDisable", [&] { c.OnDisable(); });
    }
}

void Application::OnActiveChanged(GameObject& object, bool wasActiveInHierarchy) {
    if (!object.live_ || object.destroying_) return;
    bool isActive = object.activeInHierarchy();
    // Switching on a child under an inactive parent changes only its own flag, so nothing is
    // called.
    if (isActive == wasActiveInHierarchy) return;
    if (isActive) pendingStartsMayRun_ = true;
    if (isActive)
        Activate(object);
    else
        Deactivate(object);
}

// Runs an object's own components before its children. The active flags of the whole subtree were
// already refreshed by SetActive.
void Application::Activate(GameObject& object) {
    if (!object.activeInHierarchy() || object.destroying_) return;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.destroying_) continue;
        if (!c.awakened_) {
            AwakenComponent(c);
        } else if (c.enabled_) {
            ListForPasses(c);
            SafeCall(c, "OnEnable", [&] { c.OnEnable(); });
        }
        // A callback switched the object off again; the components not reached wait for the next
        // activation.
        if (!object.activeInHierarchy()) return;
    }
    auto children = object.transform().children();
    for (Transform* child : children)
        if (child->gameObject().activeSelf()) Activate(child->gameObject());
}

void Application::Deactivate(GameObject& object) {
    passesHoldSwitchedOff_ = true;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.awakened_ && c.enabled_ && !c.destroying_)
            SafeCall(c, "OnDisable", [&] { c.OnDisable(); });
        // Runs for disabled components too, since disabling one leaves its routines running while
        // deactivating its object ends them.
        scheduler_->StopAll(c);
    }
    auto children = object.transform().children();
    // A child with its own flag off was inactive already and is owed no OnDisable.
    for (Transform* child : children)
        if (child->gameObject().activeSelf()) Deactivate(child->gameObject());
}

// For "/Level/Door/Handle", "Level" must be an active root and "Door/Handle" is looked up below
// it. If that fails, the search moves on to the next object named "Level".
GameObject* Application::Find(std::string_view path) const {
    bool rooted = !path.empty() && path.front() == '/';
    if (rooted) path.remove_prefix(1);
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (const auto& go : objects_) {
        if (go->destroying_ || !go->activeInHierarchy() || go->name() != first) continue;
        if (rooted && go->transform().parent() != nullptr) continue;
        if (slash == std::string_view::npos) return go.get();
        Transform* found = go->transform().Find(path.substr(slash + 1));
        if (found != nullptr && found->gameObject().activeInHierarchy()) return &found->gameObject();
    }
    return nullptr;
}

// Unlike Find, this includes inactive objects.
std::vector<GameObject*> Application::RootObjects() const {
    std::vector<GameObject*> out;
    for (const auto& go : objects_)
        if (go->transform().parent() == nullptr && !go->destroying_) out.push_back(go.get());
    return out;
}

}  // namespace engine
