#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/time/post_queue.h"

namespace engine {
class Application;
}

namespace sdk {

// The direct ad network's own thread, shared by its ads and its consent component. Each answer
// is a job scheduled at a real time (seconds since start-up); the thread runs the due jobs in
// the order of their times, then of scheduling, and they post what the game hears to the
// application's post queue. The queue's fixed point waits for the jobs due in its frame, so on
// the simulated clock the answers land in the same frames every run.
class SdkThread final : public engine::PostQueue::TimedPoster {
public:
    using Job = std::function<void()>;  // runs on the SDK's thread

    // A job that fails is reported through `queue`, so the failure reaches the log.
    explicit SdkThread(engine::PostQueue& queue);
    ~SdkThread() override;
    SdkThread(const SdkThread&) = delete;
    SdkThread& operator=(const SdkThread&) = delete;

    // The application's thread, registered with its post queue on first use. Main thread.
    static std::shared_ptr<SdkThread> Of(engine::Application& app);

    // Ends the thread; jobs not run yet are dropped. A service whose jobs point at it calls this
    // before it goes (the application's services go in no set order). Main thread.
    void Stop();

    // Any thread.
    void Schedule(double due, Job job);
    void PostDue(double now, bool wait) override;
    bool IsSdkThread() const { return std::this_thread::get_id() == thread_.get_id(); }

private:
    struct Scheduled {
        double due;
        std::uint64_t order;
        Job job;
    };

    void Loop();
    bool HasDueLocked() const;

    engine::PostQueue* queue_;
    std::mutex lock_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::vector<Scheduled> jobs_;  // kept sorted by (due, order)
    std::uint64_t nextOrder_ = 0;
    double horizon_ = -1.0;
    bool running_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: starts once the rest is ready
};

}  // namespace sdk
