/*
 * Tests how a tween ends and what its callbacks may do: killed by handle or by target, dying with
 * its object, killed from inside a callback, throwing, paused, or awaited by a coroutine. The
 * tests make tweens through the application's manager, step frames of 0.1 s, ten to the usual 1 s
 * tween, and then read the transform, the callback counters and the handle. Handles stay usable
 * after their tween has ended, so several tests call them again to show that nothing more happens.
 * Callbacks capture test locals by reference, which holds because frames run inside the test body.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/objects/application.h"
#include "engine/time/tween_manager.h"
#include "support/frames.h"

namespace engine {
namespace {

constexpr double kFrame = 0.1;

class TweenLifecycleTest : public ::testing::Test {
protected:
    Transform& NewTransform(const std::string& name = "Mover") {
        return app_.CreateGameObject(name).transform();
    }
    void Frames(int count) {
        wendrimar::testing::RunFrames(app_, count, kFrame);
    }

    Application app_;
};

TEST_F(TweenLifecycleTest, KillWithAndWithoutCompleting) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        Transform& t = NewTransform();
        int completes = 0;
        float xAtComplete = -1.0f;
        Tween tween = app_.tweens().DOMoveX(t, 8.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
            ++completes;
            xAtComplete = t.position().x;
        });
        Frames(3);
        tween.Kill(complete);
        EXPECT_FALSE(tween.IsActive());
        Frames(10);
        EXPECT_EQ(completes, complete ? 1 : 0);
        // Three frames are 0.3 of the way to 8, so a plain kill leaves x at 2.4; completing writes
        // 8 first and calls back after, which xAtComplete shows.
        EXPECT_NEAR(t.position().x, complete ? 8.0f : 2.4f, 1e-4f);
        if (complete) {
            EXPECT_EQ(xAtComplete, 8.0f);
        }
        tween.Kill(true);  // stale: harmless
        EXPECT_EQ(completes, complete ? 1 : 0);
    }
}

TEST_F(TweenLifecycleTest, CompletingATweenThatNeverRanCapturesItsStartFirst) {
    Transform& t = NewTransform();
    t.SetPosition({1, 2, 3});
    bool started = false;
    int completes = 0;
    Tween tween =
        app_.tweens().DOMoveX(t, -4.0f, 1.0f).OnStart([&] { started = true; }).OnComplete([&] {
            ++completes;
        });
    // With no frame run, the kill itself must read the start position: y and z keep 2 and 3 while
    // x jumps to -4. Completion is reported, but the start callback is not.
    tween.Kill(true);
    EXPECT_EQ(t.position(), (Vector3{-4, 2, 3}));
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(started);
}

TEST_F(TweenLifecycleTest, KillByTargetEndsOnlyThatTargetsTweens) {
    Transform& a = NewTransform("A");
    Transform& b = NewTransform("B");
    int aCompletes = 0;
    app_.tweens().DOMoveX(a, 1.0f, 1.0f).OnComplete([&] { ++aCompletes; });
    app_.tweens().DOLocalRotate(a, {0, 90, 0}, 1.0f).OnComplete([&] { ++aCompletes; });
    Tween onB = app_.tweens().DOMoveX(b, 1.0f, 1.0f);
    Frames(2);
    EXPECT_TRUE(app_.tweens().IsTweening(a));
    // Returns how many tweens it ended: the move and the rotation of a, but not the move of b. The
    // later call finds none left and returns 0.
    EXPECT_EQ(app_.tweens().Kill(a, true), 2);
    EXPECT_FALSE(app_.tweens().IsTweening(a));
    EXPECT_EQ(aCompletes, 2);
    EXPECT_EQ(a.position().x, 1.0f);
    EXPECT_NEAR(a.localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_TRUE(onB.IsActive());
    EXPECT_EQ(app_.tweens().Kill(a), 0);
}

TEST_F(TweenLifecycleTest, DiesSilentlyWithItsTarget) {
    // Destroyed between frames, inside Update and after the object has gone: never a callback
    // or a write once Destroy has been called.
    GameObject& go = app_.CreateGameObject("Doomed");
    int updates = 0;
    int completes = 0;
    Tween move = app_.tweens()
                     .DOMoveX(go.transform(), 5.0f, 1.0f)
                     .OnUpdate([&] { ++updates; })
                     .OnComplete([&] { ++completes; });
    auto faded = std::make_shared<float>(1.0f);
    // A tween on plain functions has no object of its own; the Ref ties its life to go, so Destroy
    // ends it too.
    Tween fade = app_.tweens().To([faded] { return *faded; }, [faded](float v) { *faded = v; },
                                  0.0f, 1.0f, Ref<Object>(go));
    Frames(3);
    int updatesBefore = updates;
    float fadedBefore = *faded;
    app_.Destroy(go);
    Frames(1);
    EXPECT_EQ(updates, updatesBefore);
    EXPECT_EQ(*faded, fadedBefore);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    Frames(10);
    EXPECT_EQ(completes, 0);
    move.Kill(true);
    EXPECT_EQ(completes, 0);
}

// Starts a tween on itself in frame 1 and destroys its own object in the Update of frame 4. The
// tween adds nothing in the frame that made it, so it updates in frames 2 and 3; in frame 4 the
// destroy comes before the tween pass.
class SelfDestroyer : public Component {
public:
    int* updates = nullptr;
    void Start() override {
        App().tweens().DOLocalMoveY(transform(), 1.0f, 1.0f).OnUpdate([this] { ++*updates; });
    }
    void Update() override {
        if (App().time().frameCount == 4) App().Destroy(gameObject());
    }
};

TEST_F(TweenLifecycleTest, TargetDestroyedDuringUpdateGetsNoMoreUpdates) {
    int updates = 0;
    app_.CreateGameObject("Self").AddComponent<SelfDestroyer>().updates = &updates;
    Frames(10);
    EXPECT_EQ(updates, 2);  // frames 2 and 3
    EXPECT_EQ(app_.tweens().ActiveCount(), 0u);
}

TEST_F(TweenLifecycleTest, KillInsideItsOwnCallbacks) {
    Transform& t = NewTransform();
    int updates = 0;
    // Declared before it is assigned, so that the callback can hold a reference to the handle it
    // kills.
    Tween tween;
    tween = app_.tweens().DOMoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
        if (++updates == 2) tween.Kill();
    });
    Frames(5);
    EXPECT_EQ(updates, 2);
    EXPECT_NEAR(t.position().x, 0.2f, 1e-5f);

    int completes = 0;
    Tween completing;
    completing = app_.tweens().DOMoveY(t, 1.0f, 1.0f).OnUpdate([&] {
        completing.Kill(true);  // jumps to the end, completes once
    });
    completing.OnComplete([&] {
        ++completes;
        completing.Kill(true);
        // The callback now running is replaced from within, so the old one must stay alive until
        // it returns. The 100 would show in completes if the replacement ever ran.
        completing.OnComplete([&] { completes += 100; });  // replacing itself while running
    });
    Frames(3);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(t.position().y, 1.0f);

    int starts = 0;
    Tween killedAtStart;
    killedAtStart = app_.tweens().DOMoveZ(t, 1.0f, 1.0f).OnStart([&] {
        ++starts;
        killedAtStart.Kill();
    });
    Frames(3);
    EXPECT_EQ(starts, 1);
    // The kill comes before the first write, so z keeps its start value.
    EXPECT_EQ(t.position().z, 0.0f);
}

TEST_F(TweenLifecycleTest, KillingEverythingFromACompletionIsSafe) {
    // From a completion forced outside the pass and from one inside it.
    Transform& t = NewTransform();
    int completes = 0;
    Tween forced = app_.tweens().DOMoveX(t, 1.0f, 1.0f).OnComplete([&] {
        ++completes;
        // Just the Y move is counted: the tween whose completion is running is no longer among
        // those to kill.
        EXPECT_EQ(app_.tweens().KillAll(), 1);
    });
    app_.tweens().DOMoveY(t, 1.0f, 1.0f);
    forced.Kill(true);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(app_.tweens().ActiveCount(), 0u);

    // This one lasts a single frame, so it completes inside the tween pass and finishes the 1 s Z
    // move from there, long before its time.
    app_.tweens().DOMoveX(t, 2.0f, 0.1f).OnComplete([&] {
        ++completes;
        app_.tweens().KillAll(t, true);
    });
    int otherCompletes = 0;
    app_.tweens().DOMoveZ(t, 2.0f, 1.0f).OnComplete([&] { ++otherCompletes; });
    Frames(2);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(otherCompletes, 1);
    EXPECT_EQ(t.position(), (Vector3{2, 0, 2}));  // the Y move was killed, not completed
}

TEST_F(TweenLifecycleTest, ThrowingCallbacksAreLoggedAndIsolated) {
    Transform& t = NewTransform();
    int completes = 0;
    Tween tween = app_.tweens()
                      .DOMoveX(t, 1.0f, 0.3f)
                      .OnStart([] { throw std::runtime_error("start broke"); })
                      .OnUpdate([] { throw std::runtime_error("update broke"); })
                      .OnComplete([&] { ++completes; });
    Transform& other = NewTransform("Other");
    app_.tweens().DOMoveX(other, 1.0f, 0.3f);
    Frames(5);
    EXPECT_TRUE(app_.log().Contains("start broke"));
    EXPECT_TRUE(app_.log().Contains("update broke"));
    EXPECT_TRUE(app_.log().Contains("on 'Mover'"));
    // A throw from a start or update callback does not end the tween: it runs its three frames,
    // reaches 1 and completes once, and the tween on Other is not held up.
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(t.position().x, 1.0f);
    EXPECT_EQ(other.position().x, 1.0f);

    // A setter that throws ends its tween rather than failing every frame.
    int setterCalls = 0;
    Tween broken = app_.tweens().To([] { return 0.0f; },
                                    [&](float) {
                                        ++setterCalls;
                                        throw std::runtime_error("setter broke");
                                    },
                                    1.0f, 1.0f);
    Frames(3);
    EXPECT_EQ(setterCalls, 1);
    EXPECT_FALSE(broken.IsActive());
}

TEST_F(TweenLifecycleTest, TweensMadeInACallbackJoinTheNextPass) {
    Transform& t = NewTransform();
    std::vector<std::int64_t> frames;
    app_.tweens().DOMoveX(t, 1.0f, 0.1f).OnComplete([&] {
        frames.push_back(app_.time().frameCount);
        app_.tweens().DOMoveY(t, 1.0f, 0.1f).OnStart([&] {
            frames.push_back(app_.time().frameCount);
        });
    });
    Frames(3);
    // The X move completes in frame 1; the Y move made in its callback is not stepped in that same
    // pass but starts and ends in frame 2.
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(t.position().y, 1.0f);
}

TEST_F(TweenLifecycleTest, PauseHoldsAndPlayResumes) {
    Transform& t = NewTransform();
    Tween tween = app_.tweens().DOMoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear);
    Frames(2);
    tween.Pause();
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    Frames(5);
    // Two frames before the pause and three after it count; the five between add nothing, so x
    // goes 0.2, 0.2, 0.5.
    EXPECT_NEAR(t.position().x, 0.2f, 1e-5f);
    tween.Play();
    Frames(3);
    EXPECT_NEAR(t.position().x, 0.5f, 1e-5f);
}

TEST_F(TweenLifecycleTest, StaleHandlesAreHarmless) {
    Tween none;
    EXPECT_FALSE(none.IsActive());
    none.SetEase(Ease::Linear).OnComplete([] { FAIL(); }).Kill(true);
    EXPECT_EQ(none.ElapsedPercentage(), 0.0f);

    Tween outlived;
    {
        // Ends its life at the closing brace while the handle lives on; the handle must then
        // report inactive rather than reach into the gone manager.
        Application other;
        Transform& t = other.CreateGameObject("Mover").transform();
        outlived = other.tweens().DOMoveX(t, 1.0f, 1.0f);
        EXPECT_TRUE(outlived.IsActive());
    }
    EXPECT_FALSE(outlived.IsActive());
    outlived.Kill(true);
}

// Routines wait for a tween the way the game's scripts do.
class Walker : public Component {
public:
    std::vector<std::string>* journal = nullptr;
    // Parameters are taken by value, so they live in the coroutine across its waits; a reference
    // to the caller's temporary would be gone by then.
    Routine Walk(Vector3 to, float seconds) {
        Tween leg = App().tweens().DOMove(transform(), to, seconds).SetEase(Ease::Linear);
        co_await leg.WaitForCompletion();
        journal->push_back("arrived " + std::to_string(App().time().frameCount) + " at " +
                           transform().position().ToString());
        Tween back = App().tweens().DOMove(transform(), Vector3::zero(), seconds);
        back.Kill();
        // The tween is already dead here, yet the await still hands over to the next frame: the
        // routine resumes in 7, not in 6.
        co_await WaitForTween(back);
        journal->push_back("killed " + std::to_string(App().time().frameCount));
    }
};

TEST_F(TweenLifecycleTest, RoutineAwaitsCompletionOrKill) {
    std::vector<std::string> journal;
    auto& walker = app_.CreateGameObject("Walker").AddComponent<Walker>();
    walker.journal = &journal;
    walker.StartCoroutine(walker.Walk({3, 0, 0}, 0.5f));
    Frames(8);
    // The tween ends in frame 5's tween pass; the routine resumes in the next frame's pass.
    EXPECT_EQ(journal, (std::vector<std::string>{"arrived 6 at (3.00, 0.00, 0.00)", "killed 7"}));
}

}  // namespace
}  // namespace engine
