// The application's own life: its services made in order, the exit, and the calls that reach
// every component at once (pause, quit). Objects, the frame, destroys and scene loads each have
// a file of their own (application_*.cpp).
#include "engine/objects/application.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "engine/audio/audio_mixer.h"
#include "engine/diagnostics/debug_draw.h"
#include "engine/files/file_store.h"
#include "engine/files/memory_preferences.h"
#include "engine/files/sqlite_preferences.h"
#include "engine/maths/random.h"
#include "engine/navigation/navigation_system.h"
#include "engine/objects/application_settings.h"
#include "engine/objects/context.h"
#include "engine/objects/object_registry.h"
#include "engine/objects/scene_manager.h"
#include "engine/physics/physics_world.h"
#include "engine/time/local_clock.h"
#include "engine/time/post_queue.h"
#include "engine/time/scheduler.h"
#include "engine/time/tween_manager.h"
#include "engine/web/web_client.h"
#include "engine/widgets/input.h"

namespace engine {

// Builds the services an application owns, passes pause and quit on to its components, and takes
// everything down again. The constructor hooks up the trace's clock and the log's sink before it
// opens preferences and files, so a warning raised while opening them already lands in the trace.
// Calls into components go through SafeCall, which turns an exception into a log line and lets the
// next component have its turn. Quit only notifies and waits for writes; the objects themselves go
// in the destructor, through the same ProcessDestroys that a frame uses.
const ObjectRegistry& Object::Registry() const { return app_->registry(); }

void LogListenerFailure(Object& target, std::string_view what) {
    target.App().log().Error("Listener failed: " + std::string(what));
}

Application::Application(ApplicationOptions options)
    : posted_(std::make_unique<PostQueue>(log_)),
      localClock_(std::make_unique<LocalClock>(time_)),
      input_(std::make_unique<Input>()),
      random_(std::make_unique<Random>(options.seed)),
      context_(std::make_unique<Context>()),
      registry_(std::make_unique<ObjectRegistry>()),
      scenes_(std::make_unique<SceneManager>(log_)),
      scheduler_(std::make_unique<Scheduler>(time_, log_)),
      physics_(std::make_unique<PhysicsWorld>(*this)),
      tweens_(std::make_unique<TweenManager>(*this)),
      audioMixer_(std::make_unique<AudioMixer>(log_, trace_)),
      debugDraw_(std::make_unique<DebugDraw>(time_)),
      settings_(std::make_unique<ApplicationSettings>(&trace_, &log_)) {
    trace_.SetClock([this] { return std::make_pair(time_.frameCount, time_.time); });
    // Warnings and errors also go to the trace, so a script can check that bad input was
    // noticed and a reader of the trace sees it where it happened.
    log_.SetSink([this, sink = std::move(options.logSink)](LogLevel level, std::string_view text) {
        // Info lines stay out of the trace but still reach the caller's sink below, if one was
        // given.
        if (level != LogLevel::Info)
            trace_.Record("log", std::string(ToString(level)) + ": " + std::string(text),
                          {{"level", ToString(level)}, {"text", std::string(text)}});
        if (sink) sink(level, text);
    });
    if (options.dataFolder.empty()) {
        std::error_code ec;
        std::filesystem::path base = std::filesystem::temp_directory_path(ec);
        if (ec) base = "/tmp";
        std::string pattern = (base / "engine-app-XXXXXX").string();
        // mkdtemp replaces the six X's inside the buffer it is given, hence the mutable data(). On
        // failure it returns null and dataFolder_ stays empty, which the destructor checks before
        // it removes anything.
        if (char* made = mkdtemp(pattern.data())) dataFolder_ = made;
        temporaryDataFolder_ = true;
        prefs_ = std::make_unique<MemoryPreferences>(log_, &trace_);
    } else {
        dataFolder_ = options.dataFolder;
        std::error_code ec;
        std::filesystem::create_directories(dataFolder_, ec);
        prefs_ = std::make_unique<SqlitePreferences>(dataFolder_ / "preferences.sqlite", log_, &trace_);
    }
    // FileStore needs the folder chosen above, so it cannot be made in the initializer list with
    // the others.
    files_ = std::make_unique<FileStore>(dataFolder_, log_, &trace_);
    navigation_ = std::make_unique<NavigationSystem>(*this);
    web_ = std::make_unique<WebClient>(time_, trace_, log_, *settings_);
}

Application::~Application() {
    // Makes DestroyQueued stop waiting for the due times of timed destroys, as no later frame will
    // come to run them.
    quitting_ = true;
    // Everything leaves, persistent objects included, the way it does when the game closes.
    for (auto& go : objects_)
        if (go->transform().parent() == nullptr && !go->destroying_) MarkDestroying(*go);
    // Only roots are queued, since DestroyNow walks each one's subtree. They are pushed directly
    // because Destroy returns early for anything already marked, as all of these are by now.
    for (auto& go : objects_)
        if (go->transform().parent() == nullptr) destroyQueue_.push_back(Ref<Object>(go.get()));
    ProcessDestroys();
    // Writes still under way, such as those an OnDestroy handler started, must end before the
    // temporary folder is removed.
    files_->WaitForWrites();
    if (temporaryDataFolder_ && !dataFolder_.empty()) {
        // With an error_code a failed removal raises no filesystem exception, which would end the
        // program if it left a destructor.
        std::error_code ec;
        std::filesystem::remove_all(dataFolder_, ec);
    }
}

// The new scale counts from the next RunFrame, which multiplies the real delta by it: at 0.5 a
// 0.02 s frame moves game time by 0.01 s, and at 0 game time stands still while unscaledTime runs
// on. A refused value leaves the old scale in place.
void Application::SetTimeScale(float scale) {
    // NaN compares false with everything, so the sign test alone would let it through.
    if (scale < 0.0f || !std::isfinite(scale)) {
        log_.Error("Time scale must be a finite value of 0 or more");
        return;
    }
    if (scale == time_.timeScale) return;
    time_.timeScale = scale;
    char text[32];
    std::snprintf(text, sizeof text, "time scale %g", static_cast<double>(scale));
    trace_.Record("time", text);
}

// The component can still be named after a failure, because a Destroy made inside the call only
// marks and queues it.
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

void Application::SetApplicationPause(bool paused) {
    for (auto& go : RootObjects())
        for (Component* c : go->GetComponentsInChildren<Component>(false))
            SafeCall(*c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
    // Listeners may add or remove listeners while being called, so the loop runs over a copy. One
    // removed during the round still hears this pause; one added during it waits for the next.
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

// Ids count up from 1 and are not handed out again after a removal, so an old id cannot remove a
// newer listener.
int Application::AddPauseListener(std::function<void(bool paused)> listener) {
    const int id = nextPauseListener_++;
    pauseListeners_.emplace_back(id, std::move(listener));
    return id;
}

void Application::RemovePauseListener(int id) {
    std::erase_if(pauseListeners_, [id](const auto& entry) { return entry.first == id; });
}

void Application::Quit() {
    for (auto& go : RootObjects())
        for (Component* c : go->GetComponentsInChildren<Component>(false))
            SafeCall(*c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
    // From here on, ProcessDestroys also takes timed destroys that are not due yet.
    quitting_ = true;
    files_->WaitForWrites();  // what the quit handlers saved is on disk before the game goes
}

}  // namespace engine
