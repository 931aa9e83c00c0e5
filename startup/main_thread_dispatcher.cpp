#include "startup/main_thread_dispatcher.h"

#include <exception>
#include <optional>
#include <string>

#include "engine/objects/application.h"
#include "engine/objects/single_instance.h"

namespace wendrimar {

// -----------------------------------------------------------------------------------------------
// The shared queue

void MainThreadDispatcher::ActionQueue::Enqueue(engine::Routine routine) {
    std::lock_guard<std::mutex> guard(lock_);
    // Work queued by an item of the drain under way, on the draining thread, joins that drain;
    // work from anywhere else waits for the next one.
    if (drainThread_ == std::this_thread::get_id())
        draining_.push_back(std::move(routine));
    else
        waiting_.push_back(std::move(routine));
}

void MainThreadDispatcher::ActionQueue::Enqueue(std::function<void()> action) {
    Enqueue(WrapAction(std::move(action)));
}

std::future<bool> MainThreadDispatcher::ActionQueue::EnqueueAsync(std::function<void()> action) {
    auto promise = std::make_shared<std::promise<bool>>();
    std::future<bool> future = promise->get_future();
    // The caller hears of a failure through its future, so it does not reach the log as well.
    Enqueue([action = std::move(action), promise] {
        try {
            if (action) action();
            promise->set_value(true);
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    });
    return future;
}

std::size_t MainThreadDispatcher::ActionQueue::Count() const {
    std::lock_guard<std::mutex> guard(lock_);
    return waiting_.size() + draining_.size();
}

// -----------------------------------------------------------------------------------------------
// The component

MainThreadDispatcher* MainThreadDispatcher::Instance(engine::Application& app) {
    return engine::LiveInstance<MainThreadDispatcher>(app);
}

const std::shared_ptr<MainThreadDispatcher::ActionQueue>& MainThreadDispatcher::actionQueue() {
    // Set in Awake; only code on the main thread can reach a dispatcher before that.
    if (!actionQueue_) actionQueue_ = App().context().Get<Statics>().actionQueue;
    return actionQueue_;
}

void MainThreadDispatcher::Awake() {
    engine::RegisterInstance(*this, engine::InstancePolicy::kFirstStays);
    actionQueue_ = App().context().Get<Statics>().actionQueue;
}

void MainThreadDispatcher::Update() {
    if (!mainDispatcherIsOn()) return;
    ActionQueue& queue = *actionQueue();
    {
        std::lock_guard<std::mutex> guard(queue.lock_);
        if (queue.drainThread_ != std::thread::id() || queue.waiting_.empty()) return;
        queue.draining_.swap(queue.waiting_);
        queue.drainThread_ = std::this_thread::get_id();
    }
    while (true) {
        std::optional<engine::Routine> item;
        {
            std::lock_guard<std::mutex> guard(queue.lock_);
            if (queue.draining_.empty()) {
                queue.drainThread_ = std::thread::id();
                return;
            }
            item.emplace(std::move(queue.draining_.front()));
            queue.draining_.pop_front();
        }
        if (!StartItem(*item)) {
            PutBackUndrained(std::move(*item));
            return;
        }
    }
}

engine::Routine MainThreadDispatcher::WrapAction(std::function<void()> action) {
    if (action) action();
    co_await engine::NextFrame();
}

// -----------------------------------------------------------------------------------------------
// Private steps

// Starting runs the item's first step at once. A failure inside a routine is logged by the
// scheduler and ends only that routine; anything else that goes wrong is logged here. False when
// the item could not be started because an earlier item switched this object off.
bool MainThreadDispatcher::StartItem(engine::Routine& item) {
    if (!gameObject().activeInHierarchy() || gameObject().IsDestroying()) return false;
    try {
        StartCoroutine(std::move(item));
    } catch (const std::exception& e) {
        App().log().Error(std::string("Queued main-thread work failed: ") + e.what());
    } catch (...) {
        App().log().Error("Queued main-thread work failed");
    }
    return true;
}

// The object went away in the middle of a drain: the rest waits, in order, ahead of anything
// queued meanwhile, for a dispatcher that can run it.
void MainThreadDispatcher::PutBackUndrained(engine::Routine item) {
    ActionQueue& queue = *actionQueue();
    std::lock_guard<std::mutex> guard(queue.lock_);
    queue.draining_.push_front(std::move(item));
    while (!queue.waiting_.empty()) {
        queue.draining_.push_back(std::move(queue.waiting_.front()));
        queue.waiting_.pop_front();
    }
    queue.waiting_.swap(queue.draining_);
    queue.drainThread_ = std::thread::id();
}

}  // namespace wendrimar
