#include "sdk/sdk_thread.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/diagnostics/log.h"
#include "engine/time/post_queue.h"

namespace sdk {
namespace {

// What the jobs posted, in the order the main thread ran it.
struct Heard {
    std::vector<std::string> names;
};

class SdkThreadTest : public ::testing::Test {
protected:
    engine::Log log_;
    engine::PostQueue queue_{log_};
    SdkThread thread_{queue_};
    Heard heard_;

    void Answer(double due, std::string name) {
        thread_.Schedule(due, [this, name] {
            queue_.Post([this, name] { heard_.names.push_back(name); }, name);
        });
    }
    // The frame's fixed point at real time `now`, waiting as the simulated clock does.
    std::vector<std::string> FrameAt(double now) {
        thread_.PostDue(now, true);
        heard_.names.clear();
        queue_.RunPosted(now);
        return heard_.names;
    }
};

// A job lands in the first frame whose time reaches it, never earlier, in the order of the
// times and then of scheduling, however long the thread slept before.
TEST_F(SdkThreadTest, EachJobLandsInTheFirstFrameThatReachesItsTime) {
    Answer(0.5, "b");
    Answer(0.2, "a");
    Answer(0.5, "c");
    Answer(3.0, "d");
    struct Case {
        double now;
        std::vector<std::string> heard;
    };
    const std::vector<Case> frames = {
        {0.0, {}}, {0.1, {}}, {0.2, {"a"}}, {0.3, {}}, {0.5, {"b", "c"}}, {2.9, {}}, {10.0, {"d"}},
    };
    for (const Case& frame : frames)
        EXPECT_EQ(FrameAt(frame.now), frame.heard) << "at " << frame.now << " s";
}

// A job scheduled while nothing is due, or already due by the time the thread last saw, or from
// another job, is still run by the frame that reaches it.
TEST_F(SdkThreadTest, JobsScheduledBetweenFramesAndFromJobsAreNotMissed) {
    EXPECT_TRUE(FrameAt(1.0).empty());
    Answer(0.5, "late for the last frame");
    EXPECT_EQ(FrameAt(1.0), std::vector<std::string>{"late for the last frame"});
    thread_.Schedule(1.0, [this] {
        queue_.Post([this] { heard_.names.push_back("first"); });
        Answer(1.0, "from a job");
        Answer(1.5, "from a job, later");
    });
    EXPECT_EQ(FrameAt(1.0), (std::vector<std::string>{"first", "from a job"}));
    EXPECT_TRUE(FrameAt(1.4).empty());
    EXPECT_EQ(FrameAt(1.5), std::vector<std::string>{"from a job, later"});
}

// Many frames with nothing due, then one that is: the sleeping thread still answers it.
TEST_F(SdkThreadTest, ManyIdleFramesThenADueJob) {
    Answer(5.0, "due");
    for (int frame = 0; frame < 300; ++frame) ASSERT_TRUE(FrameAt(frame / 60.0).empty());
    EXPECT_EQ(FrameAt(5.0), std::vector<std::string>{"due"});
}

// Stopping drops what is not run yet, and later schedules are ignored.
TEST_F(SdkThreadTest, StopDropsWhatIsLeft) {
    Answer(1.0, "never");
    thread_.Stop();
    Answer(0.0, "after the stop");
    EXPECT_TRUE(FrameAt(2.0).empty());
}

}  // namespace
}  // namespace sdk
