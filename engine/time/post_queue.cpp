/*
 * Collects calls under a lock and runs them in batches. RunPosted first lets the timed posters add
 * what is due, then takes the whole list and runs it.
 */
#include "engine/time/post_queue.h"

#include <exception>
#include <utility>

#include "engine/diagnostics/log.h"

namespace engine {

void PostQueue::Post(Call call, std::string what) {
    // Invoking an empty function would throw, so it is never queued.
    if (!call) return;
    std::lock_guard<std::mutex> hold(lock_);
    posted_.push_back({std::move(call), std::move(what)});
}

std::size_t PostQueue::Pending() const {
    std::lock_guard<std::mutex> hold(lock_);
    return posted_.size();
}

void PostQueue::AddTimedPoster(std::weak_ptr<TimedPoster> poster) {
    posters_.push_back(std::move(poster));
}

void PostQueue::RunPosted(double now) {
    for (auto it = posters_.begin(); it != posters_.end();) {
        if (std::shared_ptr<TimedPoster> poster = it->lock()) {
            // Runs without lock_ held, so a poster can call Post, and before the swap, so its
            // calls join this batch.
            poster->PostDue(now, waitForDue_);
            ++it;
        } else {
            it = posters_.erase(it);
        }
    }
    std::vector<Entry> due;
    {
        // The lock covers only the swap; held during the calls, it would deadlock one that posts
        // again.
        std::lock_guard<std::mutex> hold(lock_);
        due.swap(posted_);
    }
    for (Entry& entry : due) {
        try {
            entry.call();
        } catch (const std::exception& e) {
            log_->Error("Posted call '" + entry.what + "' failed: " + e.what());
        } catch (...) {
            log_->Error("Posted call '" + entry.what + "' failed");
        }
    }
}

}  // namespace engine
