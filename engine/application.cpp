/*
 * Runs the game's object lifecycle and its frame loop. Objects and components are created into
 * owning lists and a registry of ids, and their Awake and OnEnable run at once or, inside a build,
 * when the outermost build ends. RunFrame then drives started components through fixed steps,
 * updates and late updates in a set order. Destruction has two phases: a flag takes the object out
 * of play immediately, and the end of the frame runs the farewell hooks and frees the memory. The
 * update lists hold raw pointers, so they must be pruned before that memory goes. A scene load
 * comes last in the frame, when no pass is walking those lists.
 */
#include "engine/application.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "engine/audio_mixer.h"
#include "engine/debug_draw.h"
#include "engine/file_store.h"
#include "engine/memory_preferences.h"
#include "engine/navigation_system.h"
#include "engine/physics_world.h"
#include "engine/sqlite_preferences.h"
#include "engine/tween_manager.h"
#include "engine/web_client.h"

namespace engine {

namespace {
// With a 0.02 s step this lets one frame catch up on at most 0.16 s of game time.
constexpr int kMaxFixedStepsPerFrame = 8;
// Fixed steps use the same slack as deadlines, so 0.02 s frames give one step each.
constexpr double kFixedEpsilon = kTimeEpsilon;

}  // namespace

const ObjectRegistry& Object::Registry() const { return app_->registry(); }

// Goes through the target's own application, so the target must already have been attached to one.
void LogListenerFailure(Object& target, std::string_view what) {
    target.App().log().Error("Listener failed: " + std::string(what));
}

Application::Application(ApplicationOptions options)
    : random_(options.seed),
      scenes_(log_),
      scheduler_(time_, log_),
      physics_(std::make_unique<PhysicsWorld>(*this)),
      tweens_(std::make_unique<TweenManager>(*this)),
      audioMixer_(std::make_unique<AudioMixer>(log_, trace_)),
      debugDraw_(std::make_unique<DebugDraw>(time_)) {
    // Installed before anything below can record, and it reads the clocks at the time of the call,
    // so records carry the current frame and game time.
    trace_.SetClock([this] { return std::make_pair(time_.frameCount, time_.time); });
    // Warnings and errors also go to the trace, so a script can check that bad input was
    // noticed and a reader of the trace sees it where it happened.
    log_.SetSink([this, sink = std::move(options.logSink)](LogLevel level, std::string_view text) {
        // Info lines skip the trace and reach only the caller's sink, if one was given.
        if (level != LogLevel::Info)
            trace_.Record("log", std::string(ToString(level)) + ": " + std::string(text),
                          {{"level", ToString(level)}, {"text", std::string(text)}});
        if (sink) sink(level, text);
    });
    // No data folder means a throwaway run: a fresh temporary folder for files and preferences
    // kept in memory. A named folder keeps both between runs.
    if (options.dataFolder.empty()) {
        std::error_code ec;
        std::filesystem::path base = std::filesystem::temp_directory_path(ec);
        if (ec) base = "/tmp";
        // mkdtemp needs the six trailing X characters and overwrites them in place, which is why
        // the pattern is a mutable string. On failure it returns null and dataFolder_ stays empty,
        // which the destructor checks before removing anything.
        std::string pattern = (base / "engine-app-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) dataFolder_ = made;
        temporaryDataFolder_ = true;
        prefs_ = std::make_unique<MemoryPreferences>(log_, &trace_);
    } else {
        dataFolder_ = options.dataFolder;
        std::error_code ec;
        std::filesystem::create_directories(dataFolder_, ec);
        prefs_ = std::make_unique<SqlitePreferences>(dataFolder_ / "preferences.sqlite", log_, &trace_);
    }
    files_ = std::make_unique<FileStore>(dataFolder_, log_, &trace_);
    navigation_ = std::make_unique<NavigationSystem>(*this);
    web_ = std::make_unique<WebClient>(time_, trace_, log_, settings_);
}

Application::~Application() {
    // Set first because ProcessDestroys then treats timed destroys as due, however much delay they
    // have left.
    quitting_ = true;
    // Everything leaves, persistent objects included, the way it does when the game closes.
    for (auto& go : objects_)
        if (go->transform().parent() == nullptr && !go->destroying_) MarkDestroying(*go);
    // Roots that were already marked are queued here too. One that ends up in the queue twice is
    // destroyed once, as its second reference no longer finds a target.
    for (auto& go : objects_)
        if (go->transform().parent() == nullptr) destroyQueue_.push_back(Ref<Object>(go.get()));
    ProcessDestroys();
    // Pending writes must finish before the folder is removed, or they would be writing into a
    // folder that is disappearing.
    files_->WaitForWrites();
    if (temporaryDataFolder_ && !dataFolder_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(dataFolder_, ec);
    }
}

void Application::SetTimeScale(float scale) {
    // The isfinite test also catches NaN, which compares false with 0. Zero is allowed: game time
    // stands still while unscaledTime goes on.
    if (scale < 0.0f || !std::isfinite(scale)) {
        log_.Error("Time scale must be a finite value of 0 or more");
        return;
    }
    // Setting the current value again leaves no trace record.
    if (scale == time_.timeScale) return;
    time_.timeScale = scale;
    char text[32];
    std::snprintf(text, sizeof text, "time scale %g", static_cast<double>(scale));
    trace_.Record("time", text);
}

// ---------------------------------------------------------------------------------------------
// Objects

GameObject& Application::CreateGameObject(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject& go = *owned;
    go.app_ = this;
    go.id_ = registry_.Add(&go);
    // While a scene is being built its objects take that scene's handle; otherwise they join the
    // active scene. UnloadSceneObjects reads the handle of root objects only.
    go.sceneHandle_ = buildDepth_ > 0 && buildSceneHandle_ != 0 ? buildSceneHandle_
                                                                 : scenes_.GetActiveScene().handle;
    objects_.push_back(std::move(owned));
    // Inside a build the object is not live yet, so attaching components wakes nothing until
    // EndBuild. Outside one it is live from here, and a component wakes as soon as it is attached
    // to an active object.
    go.live_ = buildDepth_ == 0;
    go.AddComponent<Transform>();
    go.transform_ = go.GetComponent<Transform>();
    if (parent != nullptr) {
        go.transform_->parent_ = parent;
        parent->children_.push_back(go.transform_);
        // The object was made without a parent, so its active state has to be worked out again:
        // under a switched-off parent it is inactive from the start.
        go.RefreshActiveInHierarchy();
    }
    if (buildDepth_ > 0) buildQueue_.push_back(&go);
    return go;
}

// Wraps the factory in a build, so no Awake runs until the whole tree with its components exists.
// If the factory throws, the build is still closed to keep the depth balanced; what was made
// before the throw stays and wakes, and the exception goes on to the caller.
GameObject& Application::Instantiate(
    const std::function<GameObject&(Application&, Transform*)>& factory, Transform* parent) {
    BeginBuild();
    GameObject* root = nullptr;
    try {
        root = &factory(*this, parent);
    } catch (...) {
        EndBuild();
        throw;
    }
    EndBuild();
    return *root;
}

void Application::BeginBuild() { ++buildDepth_; }

void Application::EndBuild() {
    // Only the outermost build wakes anything. With Instantiate called from a scene builder the
    // depth goes 1, 2, 1 and returns here, then 0 when the scene's own build ends. A call without
    // an open build is ignored.
    if (buildDepth_ == 0 || --buildDepth_ > 0) return;
    std::vector<GameObject*> built;
    // Taken out before any Awake runs, because an Awake may call Instantiate, which at depth 0
    // fills and empties the queue for itself.
    built.swap(buildQueue_);
    // The whole batch goes live before the first Awake, so an Awake that switches another new
    // object on or off gets the normal handling in OnActiveChanged.
    for (GameObject* go : built) go->live_ = true;
    for (GameObject* go : built) {
        if (go->destroying_ || !go->activeInHierarchy()) continue;
        // Indexed because Awake may add components and grow the vector. Those woke when they were
        // attached, so the awakened_ test skips them here.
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
    component.id_ = registry_.Add(&component);
    // The wants flags are read once, at this moment, and the order of attaching becomes the order
    // of updating.
    if (component.wantsUpdate_) updaters_.push_back(&component);
    if (component.wantsFixedUpdate_) fixedUpdaters_.push_back(&component);
    if (component.wantsLateUpdate_) lateUpdaters_.push_back(&component);
    // Queued even when the owner is inactive; RunPendingStarts keeps it waiting until it is awake,
    // enabled and active.
    pendingStart_.push_back(&component);
    if (owner.live_ && owner.activeInHierarchy()) AwakenComponent(component);
}

void Application::AwakenComponent(Component& c) {
    // Set before the call, so an Awake that toggles its own object cannot be entered a second
    // time.
    c.awakened_ = true;
    pendingStartsMayRun_ = true;
    SafeCall(c, "Awake", [&] { c.Awake(); });
    // Checked after Awake, which may have disabled the component, destroyed it or switched its
    // object off.
    if (c.enabled_ && !c.destroying_ && c.owner_->activeInHierarchy())
        SafeCall(c, "OnEnable", [&] { c.OnEnable(); });
}

void Application::SetComponentEnabled(Component& c, bool enabled) {
    c.enabled_ = enabled;
    if (enabled) pendingStartsMayRun_ = true;
    // On an inactive or unfinished object only the flag changes; the hooks follow when the object
    // is activated or its build ends.
    if (!c.owner_->live_ || !c.owner_->activeInHierarchy() || c.destroying_) return;
    if (enabled) {
        if (!c.awakened_)
            AwakenComponent(c);
        else
            SafeCall(c, "OnEnable", [&] { c.OnEnable(); });
    } else if (c.awakened_) {
        // Disabling a component leaves its scheduled work alone, unlike Deactivate, which stops
        // it.
        SafeCall(c, "OnDisable", [&] { c.OnDisable(); });
    }
}

void Application::OnActiveChanged(GameObject& object, bool wasActiveInHierarchy) {
    if (!object.live_ || object.destroying_) return;
    bool isActive = object.activeInHierarchy();
    // The caller passes the state from before the change. Toggling a child under an inactive
    // parent changes nothing in the hierarchy, so no hook runs.
    if (isActive == wasActiveInHierarchy) return;
    if (isActive) pendingStartsMayRun_ = true;
    if (isActive)
        Activate(object);
    else
        Deactivate(object);
}

// Goes from parent to children. A component seen for the first time gets Awake and then OnEnable;
// one that was awake before gets only OnEnable, and only if it is enabled.
void Application::Activate(GameObject& object) {
    if (!object.activeInHierarchy() || object.destroying_) return;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.destroying_) continue;
        if (!c.awakened_)
            AwakenComponent(c);
        else if (c.enabled_)
            SafeCall(c, "OnEnable", [&] { c.OnEnable(); });
        // A hook may switch the object off again; the remaining components and the children must
        // then stay untouched.
        if (!object.activeInHierarchy()) return;
    }
    // A copy, since hooks further down may add, remove or move children of this object.
    auto children = object.transform().children();
    for (Transform* child : children)
        if (child->gameObject().activeSelf()) Activate(child->gameObject());
}

void Application::Deactivate(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.awakened_ && c.enabled_ && !c.destroying_)
            SafeCall(c, "OnDisable", [&] { c.OnDisable(); });
        // Runs for disabled components as well, so nothing the scheduler holds for them carries on
        // while the object is off.
        scheduler_.StopAll(c);
    }
    auto children = object.transform().children();
    for (Transform* child : children)
        if (child->gameObject().activeSelf()) Deactivate(child->gameObject());
}

// With a delay the object stays fully in play until ProcessDestroys finds it due. The delay counts
// game time: asked for 2 s at time 10, it is due at 12, and a time scale of 0 holds it back.
// Without a delay it is marked at once and its hooks run at the end of the frame.
void Application::Destroy(GameObject& object, float delaySeconds) {
    if (object.destroying_) return;
    if (delaySeconds > 0.0f) {
        timedDestroys_.push_back({Ref<Object>(object), time_.time + delaySeconds});
        return;
    }
    // From here Find, RootObjects and the update passes skip the object and its children, although
    // their memory is still valid.
    MarkDestroying(object);
    destroyQueue_.push_back(Ref<Object>(object));
}

void Application::Destroy(Component& component, float delaySeconds) {
    if (component.destroying_) return;
    // The application reaches parent, children and scene root through the transform, so an object
    // cannot live without one.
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

// Marks the tree as it is now. A child attached later is still caught, because DestroyNow collects
// the subtree again.
void Application::MarkDestroying(GameObject& object) {
    object.destroying_ = true;
    for (auto& c : object.components_) c->destroying_ = true;
    for (Transform* child : object.transform().children()) MarkDestroying(child->gameObject());
}

void Application::DontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.transform().root().gameObject();
    if (&root != &object)
        log_.Warning("DontDestroyOnLoad only works for root game objects; keeping '" + root.name() +
                     "' instead");
    // Written on the root because UnloadSceneObjects looks at roots only and takes their subtrees
    // along.
    root.sceneHandle_ = kPersistentSceneHandle;
}

// Finds active objects only. For "/Closet/Front" the first part must be a root named Closet, and
// "Front" is then looked up below it; without the leading slash the first part may match at any
// depth. If one Closet has no such child, the search goes on to the next object of that name.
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

// In creation order, with inactive roots included.
std::vector<GameObject*> Application::RootObjects() const {
    std::vector<GameObject*> out;
    for (const auto& go : objects_)
        if (go->transform().parent() == nullptr && !go->destroying_) out.push_back(go.get());
    return out;
}

// An exception in a hook is logged with component, hook and object, and goes no further, so one
// broken component does not end the frame for the others.
void Application::SafeCall(Component& component, const char* what,
                           const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        log_.Error("Exception in " + component.TypeName() + "." + what + " on '" +
                   component.gameObject().name() + "': " + e.what());
    } catch (...) {
        log_.Error("Exception in " + component.TypeName() + "." + what + " on '" +
                   component.gameObject().name() + "'");
    }
}

// ---------------------------------------------------------------------------------------------
// The frame

void Application::RunFrame(double realDeltaSeconds) {
    // A negative delta counts as 0, so the clocks never run backwards here.
    realDeltaSeconds = std::max(0.0, realDeltaSeconds);
    // What the frame records reaches the trace's readers when the frame is over, however it ends.
    struct FrameTrace {
        Trace& trace;
        explicit FrameTrace(Trace& t) : trace(t) { trace.BeginFrame(); }
        ~FrameTrace() { trace.EndFrame(); }
        FrameTrace(const FrameTrace&) = delete;
        FrameTrace& operator=(const FrameTrace&) = delete;
    } frameTrace(trace_);
    // 1. Clocks and input.
    ++time_.frameCount;
    time_.unscaledDeltaTime = static_cast<float>(realDeltaSeconds);
    time_.unscaledTime += realDeltaSeconds;
    // Real and game time part here: a 0.016 s frame at time scale 0.5 advances game time by 0.008
    // s and unscaledTime by the full 0.016 s.
    double gameDelta = realDeltaSeconds * time_.timeScale;
    time_.deltaTime = static_cast<float>(gameDelta);
    time_.time += gameDelta;
    // Comes before any game code of the frame runs, so the starts and updates below see the newly
    // latched input.
    input_.Latch();
    // Replies reach the game here, between frames, in the order they were asked for.
    web_->DeliverReplies();
    // The fixed point: calls posted from other threads (and what timed posters have due by now).
    posted_.RunPosted(time_.unscaledTime);
    // 2. Starts of everything that became ready since the last frame.
    RunPendingStarts();
    // 3. Fixed steps: FixedUpdate, physics, its events, routines waiting for a fixed step.
    fixedAccumulator_ += gameDelta;
    // May run no step at all in a short frame, or several in a long one.
    RunFixedSteps();
    // 4. Starts for what the fixed steps switched on.
    RunPendingStarts();
    // 5. Update.
    RunPass(updaters_, &Component::Update, "Update");
    // 6. Delayed calls.
    scheduler_.RunDueInvokes();
    // 7. Routines.
    scheduler_.ResumeDue();
    // 8. Tweens.
    tweens_->Tick();
    // 9. LateUpdate.
    RunPass(lateUpdaters_, &Component::LateUpdate, "LateUpdate");
    // 10. Deferred destroys.
    ProcessDestroys();
    // 11. A requested scene load.
    ApplySceneLoad();
}

void Application::RunPendingStarts() {
    // A component waits only for being awakened, enabled and active; until one of those changes,
    // the same pass would start nothing.
    if (pendingStart_.empty() || !pendingStartsMayRun_) return;
    // Lowered before the pass, so a Start that wakes or enables something raises it again and the
    // next pass looks at it.
    pendingStartsMayRun_ = false;
    std::vector<Component*> snapshot;
    // Start may attach components, which push to pendingStart_; the swap keeps that from
    // disturbing the loop.
    snapshot.swap(pendingStart_);
    std::vector<Component*> keep;
    for (Component* c : snapshot) {
        // Dropped from the waiting list for good, so a component destroyed before its turn never
        // starts.
        if (c->destroying_) continue;
        if (!c->awakened_ || !c->enabled_ || !c->owner_->activeInHierarchy()) {
            keep.push_back(c);
            continue;
        }
        // RunPass requires this flag, so no update reaches a component before its Start has been
        // called. Leaving the list here is what makes Start run only once.
        c->started_ = true;
        SafeCall(*c, "Start", [c] { c->Start(); });
    }
    // What was added during the pass waits in pendingStart_ already; keep the order stable.
    keep.insert(keep.end(), pendingStart_.begin(), pendingStart_.end());
    pendingStart_.swap(keep);
}

void Application::RunPass(std::vector<Component*>& list, void (Component::*call)(),
                          const char* what) {
    // The copy lets a hook attach components while the pass runs; they join the next one. Its raw
    // pointers stay valid because destroyed components are freed only in ReleaseDestroyed.
    std::vector<Component*> snapshot = list;
    for (Component* c : snapshot) {
        // Tested just before each call, since an earlier component in the same pass may have
        // destroyed, disabled or deactivated this one.
        if (c->destroying_ || !c->started_ || !c->enabled_ || !c->owner_->activeInHierarchy())
            continue;
        try {
            (c->*call)();
        } catch (const std::exception& e) {
            log_.Error("Exception in " + c->TypeName() + "." + what + " on '" +
                       c->gameObject().name() + "': " + e.what());
        } catch (...) {
            log_.Error("Exception in " + c->TypeName() + "." + what);
        }
    }
}

// Spends the accumulated game time in equal steps and carries the rest over. With a 0.02 s step, a
// 0.05 s frame runs two steps and leaves 0.01 s, which counts toward the next frame.
void Application::RunFixedSteps() {
    const double step = time_.fixedDeltaTime;
    int steps = 0;
    while (fixedAccumulator_ + kFixedEpsilon >= step && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= step;
        ++steps;
        ++time_.fixedStepCount;
        time_.fixedTime += step;
        float frameDelta = time_.deltaTime;
        // Code that reads deltaTime during a step must see the step's length, not the frame's; the
        // frame's value is put back after each step.
        time_.deltaTime = time_.fixedDeltaTime;
        time_.inFixedStep = true;
        RunPass(fixedUpdaters_, &Component::FixedUpdate, "FixedUpdate");
        // Physics follows FixedUpdate, so what the components set there counts in the same step.
        // Events go out once the step is complete, and waiting routines resume after those.
        physics_->Step(time_.fixedDeltaTime);
        physics_->DispatchEvents();
        scheduler_.ResumeAfterFixedStep();
        time_.inFixedStep = false;
        time_.deltaTime = frameDelta;
    }
    // A frame too long for the step cap drops the rest rather than spiralling.
    if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = std::min(fixedAccumulator_, step);
}

// ---------------------------------------------------------------------------------------------
// Destruction and scene loads

void Application::ProcessDestroys() {
    // Due entries go through Destroy without a delay, which only adds to destroyQueue_, so this
    // list does not change under the loop and the targets are destroyed in the rounds below.
    for (auto& timed : timedDestroys_) {
        if (time_.time + kFixedEpsilon < timed.due && !quitting_) continue;
        if (Object* target = timed.target.Get()) {
            if (auto* go = dynamic_cast<GameObject*>(target))
                Destroy(*go);
            else if (auto* c = dynamic_cast<Component*>(target))
                Destroy(*c);
        }
        // An empty reference marks the entry as done for the erase below, also when the target was
        // already gone.
        timed.target.Reset();
    }
    timedDestroys_.erase(std::remove_if(timedDestroys_.begin(), timedDestroys_.end(),
                                        [](const TimedDestroy& t) { return !t.target; }),
                         timedDestroys_.end());
    // OnDestroy may destroy more: keep going until nothing is left, within reason.
    for (int round = 0; round < 64 && !destroyQueue_.empty(); ++round) {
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
    // Last, so that every hook above ran while the objects were still in memory.
    ReleaseDestroyed();
}

void Application::DestroyNow(GameObject& object) {
    // OnDisable over the whole subtree first, then OnDestroy, as when a scene closes.
    std::vector<GameObject*> subtree;
    // The subtree is written down, parents before children, before any hook runs, so the loops
    // below do not depend on what hooks do to the hierarchy.
    std::function<void(GameObject&)> collect = [&](GameObject& go) {
        subtree.push_back(&go);
        for (Transform* child : go.transform().children()) collect(child->gameObject());
    };
    collect(object);
    for (GameObject* go : subtree) {
        // Inactive objects have had their OnDisable already, or never woke, so they get only the
        // OnDestroy below, and that only for components that woke.
        if (!go->live_ || !go->activeInHierarchy()) continue;
        for (auto& c : go->components_)
            if (c->awakened_ && c->enabled_) SafeCall(*c, "OnDisable", [&] { c->OnDisable(); });
    }
    for (GameObject* go : subtree)
        for (auto& c : go->components_)
            if (c->awakened_) SafeCall(*c, "OnDestroy", [&] { c->OnDestroy(); });
    // Ids leave the registry only after the last OnDestroy in the subtree, so these hooks can
    // still look each other up. ReleaseDestroyed later takes a missing id as the sign that the
    // memory can go.
    for (GameObject* go : subtree) {
        for (auto& c : go->components_) {
            scheduler_.ForgetOwner(*c);
            registry_.Remove(c->Id());
        }
        registry_.Remove(go->Id());
        // Covers children that were attached after the tree was marked.
        go->destroying_ = true;
    }
    releasePending_ = true;
    // Only the top object is unlinked, as its parent may live on; links inside the subtree go away
    // together with it.
    if (Transform* parent = object.transform().parent()) {
        auto& siblings = parent->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &object.transform()),
                       siblings.end());
        object.transform().parent_ = nullptr;
    }
}

void Application::DestroyComponentNow(Component& c) {
    GameObject& owner = *c.owner_;
    // OnDisable is sent only if the component was in effect until now, while OnDestroy needs just
    // an earlier Awake.
    if (c.awakened_ && c.enabled_ && owner.live_ && owner.activeInHierarchy())
        SafeCall(c, "OnDisable", [&] { c.OnDisable(); });
    if (c.awakened_) SafeCall(c, "OnDestroy", [&] { c.OnDestroy(); });
    scheduler_.ForgetOwner(c);
    registry_.Remove(c.Id());
    releasePending_ = true;
    auto& list = owner.components_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == &c) {
            // Ownership is parked here instead of ending, because the update lists still point at
            // the component until ReleaseDestroyed prunes them.
            destroyedComponents_.push_back(std::move(*it));
            list.erase(it);
            break;
        }
}

void Application::ReleaseDestroyed() {
    if (!releasePending_) return;
    releasePending_ = false;
    // Reads the id from the component itself, so the pruning must come before objects_ and
    // destroyedComponents_ let go of the memory.
    auto gone = [this](const Component* c) { return registry_.Find(c->Id()) == nullptr; };
    auto prune = [&](std::vector<Component*>& list) {
        list.erase(std::remove_if(list.begin(), list.end(), gone), list.end());
    };
    prune(updaters_);
    prune(fixedUpdaters_);
    prune(lateUpdaters_);
    prune(pendingStart_);
    // Frees the game objects together with the components they still own.
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [this](const auto& go) { return registry_.Find(go->Id()) == nullptr; }),
                   objects_.end());
    destroyedComponents_.clear();
}

void Application::ApplySceneLoad() {
    // Empty unless a load was requested, which is the case in most frames.
    std::optional<int> index = scenes_.TakePending();
    if (!index) return;
    files_->WaitForWrites();  // a scene starts from the files as the last one left them
    // The old scene's OnDisable and OnDestroy hooks run while it is still the active one.
    UnloadSceneObjects();
    SceneManager::Entry& entry = scenes_.scenes_[static_cast<std::size_t>(*index)];
    // Each load takes a new handle, even when the same scene is loaded again, so objects of two
    // loads are never mistaken for each other.
    scenes_.active_ = {entry.name, *index, scenes_.nextHandle_++};
    trace_.Record("scene", "loaded \"" + entry.name + "\"",
                  {{"scene", entry.name}, {"buildIndex", std::to_string(*index)}});
    // Set for the build only. Objects that Awake creates through Instantiate in EndBuild still get
    // it, since it is cleared afterwards.
    buildSceneHandle_ = scenes_.active_.handle;
    BeginBuild();
    try {
        entry.builder(*this);
    } catch (const std::exception& e) {
        // A failed build is not rolled back: what the builder made before the exception wakes in
        // EndBuild and belongs to the new scene.
        log_.Error("Building scene '" + entry.name + "' failed: " + e.what());
    }
    EndBuild();
    buildSceneHandle_ = 0;
    navigation_->Rebuild();  // the new level, rooms switched off included
}

void Application::UnloadSceneObjects() {
    for (auto& go : objects_)
        if (go->transform().parent() == nullptr && go->sceneHandle_ != kPersistentSceneHandle &&
            !go->destroying_) {
            // Marking every root before the first hook runs keeps the hooks from finding other
            // objects of the closing scene through Find.
            MarkDestroying(*go);
            destroyQueue_.push_back(Ref<Object>(go.get()));
        }
    ProcessDestroys();
}

void Application::SetApplicationPause(bool paused) {
    for (auto& go : RootObjects())
        for (Component* c : go->GetComponentsInChildren<Component>(false))
            SafeCall(*c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
    // A copy, so a listener may add or remove listeners while it is called. One removed during the
    // round is still called in that round.
    const auto listeners = pauseListeners_;
    for (const auto& [id, listener] : listeners) {
        try {
            listener(paused);
        } catch (const std::exception& e) {
            log_.Error(std::string("Pause listener failed: ") + e.what());
        } catch (...) {
            log_.Error("Pause listener failed");
        }
    }
}

int Application::AddPauseListener(std::function<void(bool paused)> listener) {
    // Ids count upward and are not handed out again after a removal, so an old id cannot remove a
    // newer listener.
    const int id = nextPauseListener_++;
    pauseListeners_.emplace_back(id, std::move(listener));
    return id;
}

void Application::RemovePauseListener(int id) {
    // An unknown id removes nothing.
    std::erase_if(pauseListeners_, [id](const auto& entry) { return entry.first == id; });
}

// Tells the components and waits for the files but destroys nothing; the objects go in the
// destructor. The flag is raised only after the handlers have run.
void Application::Quit() {
    for (auto& go : RootObjects())
        for (Component* c : go->GetComponentsInChildren<Component>(false))
            SafeCall(*c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
    quitting_ = true;
    files_->WaitForWrites();  // what the quit handlers saved is on disk before the game goes
}

}  // namespace engine
