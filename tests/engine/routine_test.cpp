/*
 * Drives coroutines through an Application and checks when each step runs, what ends a routine and
 * what becomes of its locals. A Runner component supplies the routines, which append to its log,
 * so the order of entries is the order of execution. Starting a routine runs it at once up to its
 * first wait; after that, RunFrame resumes the routines whose wait is over. Tests that stop a
 * routine from inside first store its handle in self, which is read back on a later frame.
 */
#include <gtest/gtest.h>

#include "engine/time/scheduler.h"
#include "engine_test_support.h"

namespace engine {
namespace {

using testing::kFrame;

// Holds the routines under test and the state they report through. They are member coroutines that
// reach log, self and destroyedLocals through this, so the component must outlive any step that
// still runs.
class Runner : public Component {
public:
    std::vector<std::string> log;
    RoutineHandle self;
    RoutineHandle child;
    int destroyedLocals = 0;

    // Sits as a local inside a routine, so the count going up shows that the coroutine frame was
    // freed, even when the routine never reaches its end.
    struct Sentinel {
        int* counter;
        ~Sentinel() { ++*counter; }
    };

    Routine Steps(std::string name) {
        log.push_back(name + ":1");
        co_await NextFrame();
        log.push_back(name + ":2");
        co_await NextFrame();
        log.push_back(name + ":3");
    }
    Routine WaitGame(double seconds) {
        co_await WaitForSeconds(seconds);
        log.push_back("game");
    }
    Routine WaitReal(double seconds) {
        co_await WaitForSecondsRealtime(seconds);
        log.push_back("real");
    }
    Routine WaitFrameLoop() {
        co_await NextFrame();
        log.push_back("frame");
    }
    Routine WaitFixed() {
        co_await WaitForFixedUpdate();
        log.push_back("fixed");
    }
    // The lambda copies the pointer, not the bool, so a later write by the test is seen; the bool
    // must outlive the wait.
    Routine WaitFlag(bool* flag) {
        co_await WaitUntil([flag] { return *flag; });
        log.push_back("until");
    }
    Routine StopsItself() {
        Sentinel s{&destroyedLocals};
        co_await NextFrame();  // `self` is known only once the first step has returned
        log.push_back("before");
        StopCoroutine(self);
        co_await NextFrame();
        log.push_back("never");
    }
    Routine StoppedByChild() {
        Sentinel s{&destroyedLocals};
        co_await NextFrame();
        // StartCoroutine runs the child's first step before it returns, so the parent is stopped
        // while still executing. It carries on to its next co_await, and its frame is freed once
        // it suspends there.
        child = StartCoroutine(StopsParent());
        co_await NextFrame();
        log.push_back("parent resumed");
    }
    Routine StopsParent() {
        StopCoroutine(self);
        log.push_back("child ran");
        co_await NextFrame();
        log.push_back("child resumed");
    }
    Routine Outer() {
        log.push_back("outer:1");
        co_await Steps("inner");
        log.push_back("outer:2");
    }
    Routine Forever() {
        Sentinel s{&destroyedLocals};
        for (;;) co_await NextFrame();
    }
    Routine Fails() {
        co_await NextFrame();
        throw std::runtime_error("routine broke");
    }
};

// The references are initialised from app in declaration order, so app must stay first and go
// before r.
struct Fixture : ::testing::Test {
    Application app;
    GameObject& go = app.CreateGameObject("runner");
    Runner& r = go.AddComponent<Runner>();
};

using RoutineTest = Fixture;

TEST_F(RoutineTest, FirstStepRunsBeforeTheHandleIsReturned) {
    auto handle = r.StartCoroutine(r.Steps("a"));
    EXPECT_EQ(r.log, (std::vector<std::string>{"a:1"}));
    EXPECT_TRUE(app.scheduler().IsRunning(handle));
    app.RunFrame(kFrame);
    app.RunFrame(kFrame);
    EXPECT_EQ(r.log, (std::vector<std::string>{"a:1", "a:2", "a:3"}));
    EXPECT_FALSE(app.scheduler().IsRunning(handle));
    r.StopCoroutine(handle);  // finished: harmless
    r.StopCoroutine({});       // empty: harmless
    r.StopCoroutine({12345});  // unknown: harmless
}

// Each wait kind while the game is paused, then after it resumes.
TEST_F(RoutineTest, WaitKindsAtTimeScaleZeroAndBack) {
    bool flag = false;
    // After this frame game time is 0.02, so the 0.1 wait ends at 0.12. Time then stands still
    // until the scale is 1 again, and the last five frames of 0.02 just reach the deadline.
    app.RunFrame(kFrame);
    r.StartCoroutine(r.WaitGame(0.1));
    r.StartCoroutine(r.WaitReal(0.1));
    r.StartCoroutine(r.WaitFrameLoop());
    r.StartCoroutine(r.WaitFixed());
    r.StartCoroutine(r.WaitFlag(&flag));
    app.SetTimeScale(0.0f);
    flag = true;
    // Ten frames are 0.2 s of real time, enough for the 0.1 s realtime wait although game time
    // does not move.
    for (int i = 0; i < 10; ++i) app.RunFrame(kFrame);
    EXPECT_EQ(r.log, (std::vector<std::string>{"frame", "until", "real"}))
        << "game-time and fixed-step waits stand still while paused";
    app.SetTimeScale(1.0f);
    for (int i = 0; i < 5; ++i) app.RunFrame(kFrame);
    EXPECT_EQ(r.log, (std::vector<std::string>{"frame", "until", "real", "fixed", "game"}));
}

TEST_F(RoutineTest, GameWaitEndsOnTheFrameThatReachesTheDeadline) {
    r.StartCoroutine(r.WaitGame(0.1));  // at time 0: deadline 0.1 = five frames of 0.02
    for (int i = 0; i < 4; ++i) app.RunFrame(kFrame);
    EXPECT_TRUE(r.log.empty());
    app.RunFrame(kFrame);
    EXPECT_EQ(r.log, (std::vector<std::string>{"game"}));
}

// A wait of zero or less still suspends: the log is empty after both starts, and one frame
// finishes both.
TEST_F(RoutineTest, NonPositiveWaitResumesNextFrame) {
    r.StartCoroutine(r.WaitGame(0.0));
    r.StartCoroutine(r.WaitGame(-1.0));
    EXPECT_TRUE(r.log.empty());
    app.RunFrame(kFrame);
    EXPECT_EQ(r.log.size(), 2u);
}

// The sentinel count is 1 after the first frame, so the stopped routine is freed in the same
// frame. The second frame shows that it is not resumed.
TEST_F(RoutineTest, StoppingItselfFreesTheFrameAfterItSuspends) {
    r.self = r.StartCoroutine(r.StopsItself());
    app.RunFrame(kFrame);
    EXPECT_EQ(r.destroyedLocals, 1);
    app.RunFrame(kFrame);
    EXPECT_EQ(r.log, (std::vector<std::string>{"before"}));
}

TEST_F(RoutineTest, AChildCanStopItsParent) {
    r.self = r.StartCoroutine(r.StoppedByChild());
    app.RunFrame(kFrame);
    EXPECT_EQ(r.destroyedLocals, 1);
    app.RunFrame(kFrame);
    EXPECT_EQ(r.log, (std::vector<std::string>{"child ran", "child resumed"}));
}

TEST_F(RoutineTest, NestedRoutineRunsToTheEndBeforeTheOuterGoesOn) {
    r.StartCoroutine(r.Outer());
    EXPECT_EQ(r.log, (std::vector<std::string>{"outer:1", "inner:1"}));
    // The inner routine needs two of these frames for its remaining steps; the others leave room
    // for the outer one to resume.
    for (int i = 0; i < 4; ++i) app.RunFrame(kFrame);
    EXPECT_EQ(r.log,
              (std::vector<std::string>{"outer:1", "inner:1", "inner:2", "inner:3", "outer:2"}));
}

// Stopping a routine ends only that routine: the one it awaits runs on to its own end.
TEST_F(RoutineTest, StoppingTheOuterRoutineLeavesTheAwaitedOneRunning) {
    RoutineHandle outer = r.StartCoroutine(r.Outer());
    r.StopCoroutine(outer);
    for (int i = 0; i < 4; ++i) app.RunFrame(kFrame);
    EXPECT_EQ(r.log, (std::vector<std::string>{"outer:1", "inner:1", "inner:2", "inner:3"}));
}

// A refused start gives an empty handle and does not run even the first step, so x:1 is missing
// from the log.
TEST_F(RoutineTest, RefusedOnAnInactiveObject) {
    go.SetActive(false);
    auto handle = r.StartCoroutine(r.Steps("x"));
    EXPECT_FALSE(handle);
    EXPECT_TRUE(r.log.empty());
    EXPECT_TRUE(app.log().Contains("inactive"));
}

TEST_F(RoutineTest, DeactivationEndsRoutinesButDisablingTheComponentDoesNot) {
    auto a = r.StartCoroutine(r.Forever());
    r.SetEnabled(false);
    app.RunFrame(kFrame);
    EXPECT_TRUE(app.scheduler().IsRunning(a));
    // No frame runs between this call and the checks, so deactivation must free the coroutine
    // frame immediately.
    go.SetActive(false);
    EXPECT_FALSE(app.scheduler().IsRunning(a));
    EXPECT_EQ(r.destroyedLocals, 1);
}

TEST(RoutineOwnerTest, DestructionEndsRoutines) {
    Application app;
    auto& go = app.CreateGameObject("doomed");
    auto& r = go.AddComponent<Runner>();
    auto handle = r.StartCoroutine(r.Forever());
    app.Destroy(go);
    EXPECT_TRUE(app.scheduler().IsRunning(handle)) << "destroy is deferred to the frame's end";
    app.RunFrame(kFrame);
    EXPECT_FALSE(app.scheduler().IsRunning(handle));
}

// Fails throws on its first resume, inside RunFrame, and the exception must not escape from there.
// Steps has then logged g:2 and waits for one more frame, so it still counts as running.
TEST_F(RoutineTest, AFailingStepIsLoggedAndEndsOnlyThatRoutine) {
    auto bad = r.StartCoroutine(r.Fails());
    auto good = r.StartCoroutine(r.Steps("g"));
    app.RunFrame(kFrame);
    EXPECT_FALSE(app.scheduler().IsRunning(bad));
    EXPECT_TRUE(app.scheduler().IsRunning(good));
    EXPECT_TRUE(app.log().Contains("routine broke"));
}

}  // namespace
}  // namespace engine
