#include "sdk/sdk_thread.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "engine/objects/application.h"
#include "engine/objects/context.h"
#include "engine/time/time.h"

namespace sdk {

namespace {
struct Holder {
    std::shared_ptr<SdkThread> thread;
};
}  // namespace

SdkThread::SdkThread(engine::PostQueue& queue) : queue_(&queue), thread_([this] { Loop(); }) {}

SdkThread::~SdkThread() {
    Stop();
}

void SdkThread::Stop() {
    {
        std::lock_guard<std::mutex> hold(lock_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    idle_.notify_all();
    if (thread_.joinable()) thread_.join();
}

std::shared_ptr<SdkThread> SdkThread::Of(engine::Application& app) {
    Holder& holder = app.context().Get<Holder>();
    if (!holder.thread) {
        holder.thread = std::make_shared<SdkThread>(app.posted());
        app.posted().AddTimedPoster(holder.thread);
    }
    return holder.thread;
}

void SdkThread::Schedule(double due, Job job) {
    bool dueNow = false;
    {
        std::lock_guard<std::mutex> hold(lock_);
        if (stopping_) return;
        Scheduled entry{due, nextOrder_++, std::move(job)};
        const auto at = std::upper_bound(
            jobs_.begin(), jobs_.end(), entry, [](const Scheduled& a, const Scheduled& b) {
                return a.due < b.due || (a.due == b.due && a.order < b.order);
            });
        jobs_.insert(at, std::move(entry));
        dueNow = HasDueLocked();
    }
    // A job for later is picked up by the PostDue whose horizon reaches it.
    if (dueNow) wake_.notify_all();
}

bool SdkThread::HasDueLocked() const {
    return !jobs_.empty() && jobs_.front().due <= horizon_ + engine::kTimeEpsilon;
}

void SdkThread::PostDue(double now, bool wait) {
    std::unique_lock<std::mutex> hold(lock_);
    horizon_ = std::max(horizon_, now);
    // Most frames nothing is due: the thread sleeps on, and the wait below returns at once.
    if (HasDueLocked()) wake_.notify_all();
    if (wait) idle_.wait(hold, [this] { return stopping_ || (!running_ && !HasDueLocked()); });
}

void SdkThread::Loop() {
    std::unique_lock<std::mutex> hold(lock_);
    while (true) {
        wake_.wait(hold, [this] { return stopping_ || HasDueLocked(); });
        if (stopping_) return;
        Scheduled next = std::move(jobs_.front());
        jobs_.erase(jobs_.begin());
        running_ = true;
        hold.unlock();
        try {
            next.job();
        } catch (const std::exception& e) {
            // That answer alone is lost; the main thread logs why.
            const std::string why = e.what();
            queue_->Post([why] { throw std::runtime_error(why); }, "SDK answer");
        } catch (...) {
            queue_->Post([] { throw std::runtime_error("unknown failure"); }, "SDK answer");
        }
        // What the job held goes here, while the main thread still waits for it.
        next.job = nullptr;
        hold.lock();
        running_ = false;
        if (!HasDueLocked()) idle_.notify_all();
    }
}

}  // namespace sdk
