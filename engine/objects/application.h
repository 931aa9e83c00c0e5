#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/diagnostics/log.h"
#include "engine/diagnostics/trace.h"
#include "engine/objects/game_object.h"
#include "engine/objects/ref.h"
#include "engine/time/time.h"

namespace engine {

// The services are named here and defined in their own headers, so that a change to one of them
// rebuilds only what uses it, not everything that reaches the application.
class ApplicationSettings;
class Context;
class Input;
class LocalClock;
class ObjectRegistry;
class PostQueue;
class Random;
class SceneManager;
class Scheduler;
class PhysicsWorld;
class TweenManager;
class AudioMixer;
class DebugDraw;
class Preferences;
class FileStore;
class NavigationSystem;
class WebClient;

struct ApplicationOptions {
    std::uint64_t seed = 0;
    // Where preferences and files are kept. Empty: preferences in memory and files in a
    // temporary folder removed with the application (what tests want).
    std::filesystem::path dataFolder;
    // Where log lines go besides the log itself (the program prints them for a person). Set
    // before anything is opened, so a damaged file found while starting is reported too.
    Log::Sink logSink;
};

// One running game: its objects, clocks, scenes, services and the state the game calls static.
// Nothing of one application is visible to another, so each test starts from nothing.
class Application {
public:
    explicit Application(ApplicationOptions options = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Services.
    // Only the engine writes the clocks; the time scale has its own setter.
    const Time& time() const { return time_; }
    Input& input() { return *input_; }
    Random& random() { return *random_; }
    Log& log() { return log_; }
    const Log& log() const { return log_; }
    Trace& trace() { return trace_; }
    const Trace& trace() const { return trace_; }
    Context& context() { return *context_; }
    SceneManager& scenes() { return *scenes_; }
    Scheduler& scheduler() { return *scheduler_; }
    PhysicsWorld& physics() { return *physics_; }
    TweenManager& tweens() { return *tweens_; }
    AudioMixer& audioMixer() { return *audioMixer_; }
    DebugDraw& debugDraw() { return *debugDraw_; }
    const ObjectRegistry& registry() const { return *registry_; }
    Preferences& prefs() { return *prefs_; }
    FileStore& files() { return *files_; }
    NavigationSystem& navigation() { return *navigation_; }
    // The device as the game asks about it (reachability, platform, package id, browser).
    ApplicationSettings& settings() { return *settings_; }
    const ApplicationSettings& settings() const { return *settings_; }
    WebClient& web() { return *web_; }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    // Calls posted from any thread, run at the frame's fixed point (docs/engine.md).
    PostQueue& posted() { return *posted_; }
    // The device's date and time.
    LocalClock& localClock() { return *localClock_; }
    const LocalClock& localClock() const { return *localClock_; }

    float timeScale() const { return time_.timeScale; }
    void SetTimeScale(float scale);

    // Objects. While a scene or a template is being built, new objects wait for the build to end
    // before they get Awake and OnEnable, so that every value is set first.
    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
    GameObject& Instantiate(const std::function<GameObject&(Application&, Transform*)>& factory,
                            Transform* parent = nullptr);
    void BeginBuild();
    void EndBuild();
    void Destroy(GameObject& object, float delaySeconds = 0.0f);
    void Destroy(Component& component, float delaySeconds = 0.0f);
    void DontDestroyOnLoad(GameObject& object);

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& go : objects_) {
            if (go->destroying_ || (!includeInactive && !go->activeInHierarchy())) continue;
            if (auto* t = go->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& go : objects_) {
            if (go->destroying_ || (!includeInactive && !go->activeInHierarchy())) continue;
            for (T* t : go->GetComponents<T>()) out.push_back(t);
        }
        return out;
    }
    GameObject* Find(std::string_view path) const;  // an active object by name or path
    std::vector<GameObject*> RootObjects() const;
    std::size_t ObjectCount() const { return objects_.size(); }

    // The frame, in the engine's fixed order. `realDeltaSeconds` is the real time since the last.
    void RunFrame(double realDeltaSeconds);
    void SetApplicationPause(bool paused);
    // Services that are no component hear of pauses here, after the components. Main thread.
    int AddPauseListener(std::function<void(bool paused)> listener);
    void RemovePauseListener(int id);
    void Quit();

    // Lifecycle calls go through here so that a failure ends only that call.
    void SafeCall(Component& component, const char* what, const std::function<void()>& call);

private:
    friend class GameObject;
    friend class Transform;
    friend class Component;

    void OnComponentAttached(GameObject& owner, Component& component);
    void OnActiveChanged(GameObject& object, bool wasActiveInHierarchy);
    void Activate(GameObject& object);
    void Deactivate(GameObject& object);
    void AwakenComponent(Component& component);
    void SetComponentEnabled(Component& component, bool enabled);
    void RunPendingStarts();
    void RunPass(const std::vector<Component*>& list, void (Component::*call)(), const char* what);
    void ListForPasses(Component& component);
    void InsertInPass(std::vector<Component*>& list, Component& component);
    void PruneSwitchedOff();
    void RunFixedSteps();
    void ProcessDestroys();
    void MarkDestroying(GameObject& object);
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void ReleaseDestroyed();
    void ApplySceneLoad();
    void UnloadSceneObjects();

    Log log_;
    Trace trace_;
    std::unique_ptr<PostQueue> posted_;  // before the context: what the context holds may post until it goes
    std::filesystem::path dataFolder_;
    bool temporaryDataFolder_ = false;
    std::unique_ptr<Preferences> prefs_;
    std::unique_ptr<FileStore> files_;
    Time time_;
    std::unique_ptr<LocalClock> localClock_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<Context> context_;
    std::unique_ptr<ObjectRegistry> registry_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<AudioMixer> audioMixer_;
    std::unique_ptr<DebugDraw> debugDraw_;
    std::unique_ptr<NavigationSystem> navigation_;
    std::unique_ptr<ApplicationSettings> settings_;
    std::unique_ptr<WebClient> web_;

    std::vector<std::unique_ptr<GameObject>> objects_;  // in creation order
    // The update passes' lists, in attach order: what is awake, enabled and active, and until the
    // frame's end what was switched off during it. A room that is off costs the passes nothing.
    std::vector<Component*> updaters_;
    std::vector<Component*> fixedUpdaters_;
    std::vector<Component*> lateUpdaters_;
    bool passesHoldSwitchedOff_ = false;
    // The update pass running now: its list, the one whose turn it is, and the attach order from
    // which a component was added during the pass and waits for the next one.
    const std::vector<Component*>* runningPass_ = nullptr;
    std::size_t runningPassAt_ = 0;
    std::uint64_t runningPassLimit_ = 0;
    std::vector<Component*> pendingStart_;  // woken and not started yet
    bool pendingStartInOrder_ = true;       // pendingStart_ is in attach order
    std::uint64_t nextAttachOrder_ = 0;
    // The start pass running now: its list, the one whose turn it is, and the attach order
    // below which a component woken during the pass still gets its turn in it.
    std::vector<Component*> startPass_;
    std::size_t startPassAt_ = 0;
    std::uint64_t startPassLimit_ = 0;
    // Whether a pending start may have become due since the last pass: something was awakened,
    // enabled or activated. The hotel keeps most rooms switched off, each with components that
    // never started; without this every frame would scan them all twice for nothing.
    bool pendingStartsMayRun_ = false;
    std::vector<std::unique_ptr<Component>> destroyedComponents_;

    struct TimedDestroy {
        Ref<Object> target;
        double due;
    };
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<Ref<Object>> destroyQueue_;

    int buildDepth_ = 0;
    std::vector<GameObject*> buildQueue_;
    int buildSceneHandle_ = 0;
    double fixedAccumulator_ = 0.0;
    bool releasePending_ = false;  // something left the registry and waits to be freed
    bool quitting_ = false;
    std::vector<std::pair<int, std::function<void(bool)>>> pauseListeners_;
    int nextPauseListener_ = 1;
};

}  // namespace engine
