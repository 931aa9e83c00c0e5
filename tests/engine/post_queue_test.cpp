/*
 * Checks how work from other threads and the passage of time reach the main thread, frame by
 * frame. Calls posted to the queue are held until a frame runs them, and a timed poster can make a
 * frame wait for an answer that is due in it. The remaining tests cover the simulated local clock,
 * which follows real time rather than game time, and the listeners told of application pauses.
 * Frames are run by hand with a fixed length, so the expected frame numbers and dates are exact.
 */
#include "engine/time/local_clock.h"
#include "engine/time/post_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine_test_support.h"

namespace engine {
namespace {

using testing::kFrame;

// The tests named "...Thread..." also run under ThreadSanitizer in CI.

TEST(PostQueueThreadTest, CallsPostedOnAWorkerRunOnTheMainThreadBeforeTheFrameStartsAnything) {
    std::vector<std::string> journal;  // outlives the application, whose objects write to it
    Application app;
    auto& recorder = app.CreateGameObject("r").AddComponent<testing::Recorder>();
    recorder.journal = &journal;
    recorder.label = "r";
    // Drops whatever the recorder wrote while it was being set up, so that index 0 is the first
    // line of the frame.
    journal.clear();
    const std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<int> offMain{0};
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i)
            app.posted().Post([&journal, &offMain, mainThread, i] {
                if (std::this_thread::get_id() != mainThread) ++offMain;
                journal.push_back("posted " + std::to_string(i));
            });
    });
    // Joining first puts the three calls in the queue before the frame and makes it sound to read
    // the journal here without a lock.
    worker.join();
    EXPECT_TRUE(journal.empty()) << "nothing runs before the frame";
    app.RunFrame(kFrame);
    // Must be an ASSERT: the indexing below would be undefined on a shorter journal.
    ASSERT_GE(journal.size(), 4u);
    EXPECT_EQ(journal[0], "posted 0");
    EXPECT_EQ(journal[1], "posted 1");
    EXPECT_EQ(journal[2], "posted 2");
    EXPECT_EQ(journal[3], "r.Start");
    EXPECT_EQ(offMain.load(), 0);
}

TEST(PostQueueTest, AFailingCallIsLoggedAndTheNextOneStillRuns) {
    Application app;
    bool ranAfter = false;
    // The second argument is the label that names the call in the log line checked below.
    app.posted().Post([] { throw std::runtime_error("no ad"); }, "ad loaded");
    app.posted().Post([&ranAfter] { ranAfter = true; });
    app.RunFrame(kFrame);
    EXPECT_TRUE(ranAfter);
    EXPECT_TRUE(app.log().Contains("Posted call 'ad loaded' failed: no ad"));
}

TEST(PostQueueTest, ACallPostedByAPostedCallWaitsForTheNextFrame) {
    Application app;
    int frameOfSecond = 0;
    app.posted().Post([&] {
        app.posted().Post([&] { frameOfSecond = static_cast<int>(app.time().frameCount); });
    });
    app.RunFrame(kFrame);
    // Still 0 means the inner call has not run: a frame does not take up calls posted while it
    // runs the queue, so a call that reposts itself cannot keep one frame going forever.
    EXPECT_EQ(frameOfSecond, 0);
    app.RunFrame(kFrame);
    EXPECT_EQ(frameOfSecond, 2);
}

// Answers from its own thread, a little late in wall-clock terms, at a set real time.
class SlowPoster : public PostQueue::TimedPoster {
public:
    // The thread starts inside the initialiser list and uses the lock, the conditions and the
    // flags at once, so thread_ must stay the last member declared.
    SlowPoster(PostQueue& queue, double due, std::function<void()> answer)
        : queue_(&queue), due_(due), answer_(std::move(answer)), thread_([this] { Loop(); }) {}
    // The flag is set under the lock so that the worker cannot miss it between testing its
    // condition and going to sleep. An answer already under way is still posted before the join
    // returns.
    ~SlowPoster() override {
        {
            std::lock_guard<std::mutex> hold(lock_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    // Tells the worker how far time has come. With `wait` it blocks until the answer is posted, or
    // returns at once if none is due: at 0.08 with an answer due at 0.1, horizon_ < due_ holds.
    // Waiting releases the lock, which the worker needs to go on.
    void PostDue(double now, bool wait) override {
        std::unique_lock<std::mutex> hold(lock_);
        horizon_ = now;
        wake_.notify_all();
        if (wait) done_.wait(hold, [this] { return posted_ || horizon_ < due_; });
    }

private:
    void Loop() {
        std::unique_lock<std::mutex> hold(lock_);
        wake_.wait(hold, [this] { return stop_ || horizon_ >= due_; });
        if (stop_) return;
        // The lock is free during the sleep and the post, so PostDue and the destructor can take
        // it meanwhile. posted_ is set only after Post, so a waiting frame finds the answer
        // already in the queue.
        hold.unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        queue_->Post(answer_);
        hold.lock();
        posted_ = true;
        done_.notify_all();
    }

    PostQueue* queue_;
    double due_;
    std::function<void()> answer_;
    std::mutex lock_;
    std::condition_variable wake_;
    std::condition_variable done_;
    // Below any due time from 0 up, so nothing is due before the first PostDue.
    double horizon_ = -1.0;
    bool posted_ = false;
    bool stop_ = false;
    std::thread thread_;
};

TEST(PostQueueThreadTest, TheFixedPointWaitsForWhatATimedPosterHasDueInThatFrame) {
    Application app;
    std::int64_t answeredIn = 0;
    auto poster = std::make_shared<SlowPoster>(app.posted(), 0.1,
                                               [&] { answeredIn = app.time().frameCount; });
    app.posted().AddTimedPoster(poster);
    // Frames of 0.02 s: the answer is due at 0.1 s, the fifth frame, however slow its thread.
    for (int i = 0; i < 8; ++i) app.RunFrame(kFrame);
    // Without the wait, the worker's 20 ms sleep could let later frames pass first, and the number
    // would depend on the machine.
    EXPECT_EQ(answeredIn, 5);
}

TEST(LocalClockTest, SimulatedNowIsTheStartPlusTheRealTimeSinceStartUp) {
    Application app;
    const LocalDateTime start = app.localClock().Now();
    EXPECT_EQ(LocalClock::Format(start), "2026-01-05 09:00:00.000");
    app.SetTimeScale(0.0f);  // game time stands still; the date does not
    for (int i = 0; i < 50; ++i) app.RunFrame(kFrame);
    // 50 frames of 0.02 s make one second, although the time scale is 0.
    EXPECT_EQ(app.localClock().Now() - start, std::chrono::seconds(1));
    // 30 hours after 09:00 on the 5th is 15:00 on the 6th.
    app.localClock().SetSource([] { return LocalClock::DefaultStart() + std::chrono::hours(30); });
    EXPECT_EQ(LocalClock::Format(app.localClock().Now()), "2026-01-06 15:00:00.000");
    // Clearing the source returns to the simulated time, which has not moved because no frame ran
    // in between.
    app.localClock().SetSource(nullptr);
    EXPECT_EQ(app.localClock().Now() - start, std::chrono::seconds(1));
}

TEST(ApplicationPauseTest, ListenersHearPausesUntilRemovedAndAFailingOneIsLogged) {
    Application app;
    std::vector<bool> heard;
    // Registered before the good listener, so its exception would keep the other from hearing the
    // pause if it were not caught for each listener.
    const int failing = app.AddPauseListener([](bool) { throw std::runtime_error("gone"); });
    const int id = app.AddPauseListener([&heard](bool paused) { heard.push_back(paused); });
    app.SetApplicationPause(true);
    app.RemovePauseListener(failing);
    app.SetApplicationPause(false);
    app.RemovePauseListener(id);
    // Both listeners are gone by now, so this pause must not add a third entry.
    app.SetApplicationPause(true);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_TRUE(app.log().Contains("Pause listener failed: gone"));
}

}  // namespace
}  // namespace engine
