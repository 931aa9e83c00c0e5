#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class Log;

// Calls handed to the main thread from any thread. The frame runs them once, at its fixed point
// (after the web replies, before the starts), in the order they were posted; a call that fails is
// logged and the next one still runs. Unlike a component's queue it is never switched off and
// belongs to no scene, so a report posted during a scene load is not lost.
//
// A service that answers from a thread of its own at set times registers as a timed poster. On
// the simulated clock the fixed point first waits until every such poster has posted what is due
// by the frame's real time, so a seed and a script give the same run, frame for frame.
class PostQueue {
public:
    using Call = std::function<void()>;

    class TimedPoster {
    public:
        virtual ~TimedPoster() = default;
        // Main thread, at the fixed point. Lets everything due by `now` (real seconds since
        // start-up) be posted; with `wait`, returns only once it has been.
        virtual void PostDue(double now, bool wait) = 0;
    };

    explicit PostQueue(Log& log) : log_(&log) {}
    PostQueue(const PostQueue&) = delete;
    PostQueue& operator=(const PostQueue&) = delete;

    // Any thread. `what` names the call in the log if it fails.
    void Post(Call call, std::string what = "posted call");
    std::size_t Pending() const;

    // Main thread. A poster that has gone is dropped.
    void AddTimedPoster(std::weak_ptr<TimedPoster> poster);
    // Off when frames follow the wall clock: what is late then lands in a later frame.
    void SetWaitForDue(bool wait) { waitForDue_ = wait; }
    bool waitForDue() const { return waitForDue_; }

    // The frame's fixed point, main thread. Calls posted while these run wait for the next frame.
    void RunPosted(double now);

private:
    struct Entry {
        Call call;
        std::string what;
    };

    Log* log_;
    mutable std::mutex lock_;  // guards posted_ only
    std::vector<Entry> posted_;
    std::vector<std::weak_ptr<TimedPoster>> posters_;
    bool waitForDue_ = true;
};

}  // namespace engine
