/*
 * Checks the dispatcher that carries work from any thread to the main thread. Work goes into a
 * queue shared by the dispatchers of an application and is drained when a frame runs, provided the
 * dispatcher is switched on and its object is active. The fixture supplies an application, a
 * dispatcher already switched on and a journal in which items note that they ran, so most tests
 * queue some work, run a frame and compare the journal.
 */
#include "startup/main_thread_dispatcher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/objects/application.h"
#include "engine/time/scheduler.h"

namespace wendrimar {
namespace {

constexpr double kFrame = 0.02;

// Two steps a frame apart, each noted in the journal.
engine::Routine TwoStepRoutine(std::vector<std::string>* journal, std::string name) {
    // Calling the function does not get this far: the body starts when the dispatcher runs the
    // routine, which is why the journal stays empty while the dispatcher is off. The name is taken
    // by value so that it outlives the call.
    journal->push_back(name + " first");
    co_await engine::NextFrame();
    journal->push_back(name + " second");
}

class MainThreadDispatcherTest : public ::testing::Test {
protected:
    MainThreadDispatcherTest()
        : dispatcher(
              app.CreateGameObject("MainThreadDispatcher").AddComponent<MainThreadDispatcher>()) {
        // Tests start with draining enabled; those about waiting switch it off themselves.
        dispatcher.SetMainDispatcherIsOn(true);
    }

    // The text is copied into the closure, as the item runs long after the caller's string is
    // gone.
    std::function<void()> Note(std::string what) {
        return [this, what] { journal.push_back(what); };
    }

    // Has to be declared before the dispatcher, because members are initialised in this order and
    // the dispatcher is created from the application.
    engine::Application app;
    MainThreadDispatcher& dispatcher;
    // Needs no lock: items write to it when they are drained on the main thread, even if another
    // thread queued them.
    std::vector<std::string> journal;
};

TEST_F(MainThreadDispatcherTest, WorkWaitsWhileSwitchedOffAndRunsInOrderOnceOn) {
    dispatcher.SetMainDispatcherIsOn(false);
    dispatcher.Enqueue(Note("a"));
    dispatcher.Enqueue(TwoStepRoutine(&journal, "b"));
    dispatcher.Enqueue(Note("c"));
    for (int i = 0; i < 3; ++i) app.RunFrame(kFrame);
    EXPECT_TRUE(journal.empty());
    // The routine counts as one item, however many steps it has.
    EXPECT_EQ(dispatcher.actionQueue()->Count(), 3u);

    dispatcher.SetMainDispatcherIsOn(true);
    app.RunFrame(kFrame);
    // One frame drains all three items. The routine gets as far as its first wait, and its second
    // step does not hold up "c".
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b first", "c"}));
    app.RunFrame(kFrame);
    EXPECT_EQ(journal.back(), "b second") << "a queued routine runs on the dispatcher";

    dispatcher.SetMainDispatcherIsOn(false);
    dispatcher.Enqueue(Note("d"));
    app.RunFrame(kFrame);
    EXPECT_EQ(journal.back(), "b second");
}

TEST_F(MainThreadDispatcherTest, WorkQueuedByAnItemOnTheMainThreadRunsInTheSameDrain) {
    dispatcher.Enqueue([this] {
        journal.push_back("a");
        // Joins the end of the queue, behind "b", yet is still reached in this frame.
        dispatcher.Enqueue(Note("a's follow-up"));
    });
    dispatcher.Enqueue(Note("b"));
    app.RunFrame(kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "a's follow-up"}));
}

TEST_F(MainThreadDispatcherTest, WorkQueuedFromAnotherThreadDuringADrainWaitsForTheNextOne) {
    dispatcher.Enqueue([this] {
        journal.push_back("main");
        std::thread other([this] { dispatcher.Enqueue(Note("from the other thread")); });
        // Joining inside the item makes sure the other thread has queued its work while the drain
        // is still going on. It also shows that queueing does not wait for the drain to end, or
        // the two threads would block each other.
        other.join();
    });
    app.RunFrame(kFrame);
    EXPECT_EQ(journal, std::vector<std::string>{"main"});
    app.RunFrame(kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"main", "from the other thread"}));
}

TEST_F(MainThreadDispatcherTest, ManyThreadsQueueAtOnceWhileTheMainThreadDrains) {
    constexpr int kThreads = 8;
    constexpr int kItemsEach = 200;
    // One list per thread, filled on the main thread as items run, so neither the lists nor the
    // total need a lock.
    std::vector<std::vector<int>> ran(kThreads);
    int total = 0;
    std::shared_ptr<MainThreadDispatcher::ActionQueue> queue = dispatcher.actionQueue();
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value because the loop goes on changing its variable
        // while the threads run.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kItemsEach; ++i)
                queue->Enqueue([&, t, i] {  // runs on the main thread only
                    ran[t].push_back(i);
                    ++total;
                });
        });
    }
    // Stops once all 1600 items (8 times 200) have run. The frame limit turns a lost item into a
    // failed check instead of an endless loop.
    for (int frame = 0; frame < 100000 && total < kThreads * kItemsEach; ++frame) {
        app.RunFrame(kFrame);
        if (frame % 64 == 0) std::this_thread::yield();
    }
    // The threads must end before the locals they refer to go away; the frame after this drains
    // whatever was still queued.
    for (auto& thread : threads) thread.join();
    app.RunFrame(kFrame);
    EXPECT_EQ(total, kThreads * kItemsEach);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(ran[t].size(), static_cast<std::size_t>(kItemsEach));
        // Only the order within one thread is promised; items of different threads may mix freely.
        for (int i = 0; i < kItemsEach; ++i) ASSERT_EQ(ran[t][i], i) << "each thread's order kept";
    }
}

TEST_F(MainThreadDispatcherTest, AFailingItemIsLoggedAndTheOthersStillRun) {
    dispatcher.Enqueue(Note("before"));
    dispatcher.Enqueue([] { throw std::runtime_error("consent form went away"); });
    dispatcher.Enqueue(Note("after"));
    app.RunFrame(kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"before", "after"}));
    // The exception stops at its own item, and its message goes to the log.
    EXPECT_TRUE(app.log().Contains("consent form went away"));
}

TEST_F(MainThreadDispatcherTest, AsyncWorkCompletesItsFutureAfterItRan) {
    std::future<bool> done = dispatcher.EnqueueAsync(Note("async"));
    std::future<bool> failed =
        dispatcher.EnqueueAsync([] { throw std::invalid_argument("no form to show"); });
    dispatcher.Enqueue(Note("after"));
    // A wait of zero seconds only asks whether the future is ready, so the test never blocks the
    // thread that has to run the work.
    EXPECT_EQ(done.wait_for(std::chrono::seconds(0)), std::future_status::timeout);

    app.RunFrame(kFrame);
    // Has to hold before get(), which would otherwise wait for a frame that this same thread can
    // no longer run.
    ASSERT_EQ(done.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_TRUE(done.get());
    EXPECT_THROW(
        {
            try {
                // A future can be read only once, so the message is checked in the handler and the
                // exception thrown on for the type check outside.
                failed.get();
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "no form to show");
                throw;
            }
        },
        std::invalid_argument);
    EXPECT_EQ(journal, (std::vector<std::string>{"async", "after"}));
}

TEST_F(MainThreadDispatcherTest, AsyncWorkFromAnotherThreadCanBeAwaitedThere) {
    std::promise<std::future<bool>> handedOver;
    std::thread other(
        [&] { handedOver.set_value(dispatcher.EnqueueAsync(Note("from the other thread"))); });
    // Blocks until the other thread has queued its work, so the frame below is sure to find it.
    std::future<bool> done = handedOver.get_future().get();
    other.join();
    app.RunFrame(kFrame);
    EXPECT_TRUE(done.get());
    EXPECT_EQ(journal, std::vector<std::string>{"from the other thread"});
}

TEST_F(MainThreadDispatcherTest, AWrappedActionEndsOneFrameAfterItRan) {
    dispatcher.Enqueue(Note("action"));
    app.RunFrame(kFrame);
    EXPECT_EQ(journal.size(), 1u);
    // The action has run, but the routine wrapped around it is still waiting for the next frame.
    EXPECT_EQ(app.scheduler().RunningCount(), 1u);
    app.RunFrame(kFrame);
    EXPECT_EQ(app.scheduler().RunningCount(), 0u);
}

TEST_F(MainThreadDispatcherTest, WorkLeftWhenAnItemSwitchesTheDispatcherOffWaitsForIt) {
    dispatcher.Enqueue([this] { dispatcher.gameObject().SetActive(false); });
    dispatcher.Enqueue(Note("later"));
    app.RunFrame(kFrame);
    EXPECT_TRUE(journal.empty());
    // The item that switched the object off has left the queue; the one behind it is kept and not
    // dropped.
    EXPECT_EQ(dispatcher.actionQueue()->Count(), 1u);
    dispatcher.gameObject().SetActive(true);
    app.RunFrame(kFrame);
    EXPECT_EQ(journal, std::vector<std::string>{"later"});
}

TEST_F(MainThreadDispatcherTest, TheFirstLiveDispatcherIsTheInstanceAndAllShareOneQueue) {
    EXPECT_EQ(MainThreadDispatcher::Instance(app), &dispatcher);
    auto& second = app.CreateGameObject("Second").AddComponent<MainThreadDispatcher>();
    EXPECT_EQ(MainThreadDispatcher::Instance(app), &dispatcher);
    EXPECT_EQ(second.actionQueue(), dispatcher.actionQueue());

    app.Destroy(dispatcher.gameObject());
    app.RunFrame(kFrame);
    // The second dispatcher is still alive but does not inherit the role. The next one to be
    // created takes it, as the third does below.
    EXPECT_EQ(MainThreadDispatcher::Instance(app), nullptr);
    auto& third = app.CreateGameObject("Third").AddComponent<MainThreadDispatcher>();
    EXPECT_EQ(MainThreadDispatcher::Instance(app), &third);
    EXPECT_TRUE(second.gameObject().activeInHierarchy()) << "no duplicate is destroyed";

    engine::Application other;
    // The instance belongs to one application, so another application has none until it creates
    // its own.
    EXPECT_EQ(MainThreadDispatcher::Instance(other), nullptr);
}

}  // namespace
}  // namespace wendrimar
