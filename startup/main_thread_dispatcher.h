#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/objects/component.h"
#include "engine/objects/ref.h"
#include "engine/time/routine.h"

namespace engine {
class Application;
}

namespace wendrimar {

// Hands work from other threads (the ad network's and the consent SDK's callbacks) to the main
// thread. Work waits in one first-in first-out queue shared by every thread of the application;
// once per frame, while the dispatcher is switched on, the main thread empties the queue and
// starts every item as a routine on the dispatcher's object. While the switch is off the work
// simply waits: the direct ads manager turns it on only when the game is ready for a consent form.
//
// Belongs to its scene: the first dispatcher created (or the first after the registered one was
// destroyed) becomes Instance; a second one destroys nothing. The consent-form step can be queued
// from the menu scene, so the scene that holds it keeps it on an object that survives loads.
class MainThreadDispatcher : public engine::Component {
public:
    // The queue itself, apart from the component, so that another thread can hold on to it
    // (through actionQueue()) without ever touching the engine's objects. Every member is safe to
    // call from any thread.
    class ActionQueue {
    public:
        void Enqueue(engine::Routine routine);
        // Runs `action`, then the routine waits one frame and ends (see WrapAction).
        void Enqueue(std::function<void()> action);
        // Completes with true after `action` ran, or with the error `action` failed with.
        std::future<bool> EnqueueAsync(std::function<void()> action);
        std::size_t Count() const;

    private:
        friend class MainThreadDispatcher;

        // Only the lock's own holder touches the lists, and it never runs an item while holding
        // it: an item may queue more, and other threads must not wait for a whole drain.
        mutable std::mutex lock_;
        std::deque<engine::Routine> waiting_;   // for the next drain
        std::deque<engine::Routine> draining_;  // the drain under way
        std::thread::id drainThread_;           // the thread draining, or none
    };

    // Per application, what the game treats as static.
    struct Statics {
        std::shared_ptr<ActionQueue> actionQueue = std::make_shared<ActionQueue>();
    };

    // Main thread only.
    static MainThreadDispatcher* Instance(engine::Application& app);

    // --- Any thread, once the dispatcher exists ---------------------------------------------
    void Enqueue(engine::Routine routine) { actionQueue()->Enqueue(std::move(routine)); }
    void Enqueue(std::function<void()> action) { actionQueue()->Enqueue(std::move(action)); }
    std::future<bool> EnqueueAsync(std::function<void()> action) {
        return actionQueue()->EnqueueAsync(std::move(action));
    }
    const std::shared_ptr<ActionQueue>& actionQueue();

    bool mainDispatcherIsOn() const { return mainDispatcherIsOn_.load(); }
    void SetMainDispatcherIsOn(bool on) { mainDispatcherIsOn_.store(on); }

    // --- Lifecycle ------------------------------------------------------------------------------
    void Awake() override;
    void Update() override;

    // A routine of two steps: run `action`; wait one frame; end.
    static engine::Routine WrapAction(std::function<void()> action);

private:
    bool StartItem(engine::Routine& item);
    void PutBackUndrained(engine::Routine item);

    std::atomic<bool> mainDispatcherIsOn_{false};  // scene value
    std::shared_ptr<ActionQueue> actionQueue_;
};

}  // namespace wendrimar
