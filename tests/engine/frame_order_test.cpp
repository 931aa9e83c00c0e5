#include <gtest/gtest.h>

#include "engine/objects/scene_manager.h"
#include "engine/physics/physics_world.h"
#include "engine_test_support.h"

namespace engine {
namespace {

using testing::kFrame;
using testing::Recorder;

// Records every stage of the frame, so the order can be read back from one journal.
class StageProbe : public Component {
public:
    std::vector<std::string>* journal = nullptr;

    std::function<void()> FindInvokable(std::string_view name) override {
        if (name == "Delayed") return [this] { journal->push_back("invoke"); };
        return {};
    }
    void Start() override {
        journal->push_back("Start");
        StartCoroutine(Loop());
        StartCoroutine(FixedLoop());
        Invoke("Delayed", 0.0f);
        // Due on the next frame, with the routine that waits one frame.
        Invoke("Delayed", static_cast<float>(kFrame));
    }
    void FixedUpdate() override { journal->push_back("FixedUpdate"); }
    void Update() override { journal->push_back("Update"); }
    void LateUpdate() override { journal->push_back("LateUpdate"); }
    void OnDestroy() override { journal->push_back("OnDestroy"); }

private:
    Routine Loop() {
        for (;;) {
            co_await NextFrame();
            journal->push_back("routine");
        }
    }
    Routine FixedLoop() {
        for (;;) {
            co_await WaitForFixedUpdate();
            journal->push_back("routine-fixed");
        }
    }
};

TEST(FrameOrderTest, StagesRunInTheEngineOrder) {
    std::vector<std::string> journal;  // outlives the app, whose teardown still reports
    Application app;
    auto& go = app.CreateGameObject("probe");
    go.AddComponent<StageProbe>().journal = &journal;

    // Start (which starts both routines), one fixed step that the fixed-step routine was already
    // waiting for, Update, the zero-delay call, LateUpdate.
    app.RunFrame(kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"Start", "FixedUpdate", "routine-fixed", "Update",
                                                 "invoke", "LateUpdate"}));
    journal.clear();
    // A delayed call and a routine both due: the call comes first.
    app.RunFrame(kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"FixedUpdate", "routine-fixed", "Update",
                                                 "invoke", "routine", "LateUpdate"}));
    journal.clear();
    app.RunFrame(kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"FixedUpdate", "routine-fixed", "Update",
                                                 "routine", "LateUpdate"}));
    journal.clear();
    app.Destroy(go);  // from here on it gets nothing but its OnDestroy at the frame's end
    app.RunFrame(kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"OnDestroy"}));
}

TEST(FrameOrderTest, FixedStepsFollowGameTimeAndAreCapped) {
    std::vector<std::string> journal;  // outlives the app, whose teardown still reports
    Application app;
    auto& r = app.CreateGameObject("r").AddComponent<Recorder>();
    r.journal = &journal;
    r.label = "r";
    auto fixedCount = [&] {
        return std::count(journal.begin(), journal.end(), "r.FixedUpdate");
    };
    app.RunFrame(0.05);  // 2.5 steps' worth: two now, the half carried over
    EXPECT_EQ(fixedCount(), 2);
    app.RunFrame(0.01);  // 0.5 + 0.5 = one more
    EXPECT_EQ(fixedCount(), 3);
    app.SetTimeScale(0.0f);
    app.RunFrame(1.0);
    EXPECT_EQ(fixedCount(), 3) << "no fixed steps while paused";
    app.SetTimeScale(1.0f);
    app.RunFrame(1.0);  // fifty steps' worth, capped at eight
    EXPECT_EQ(fixedCount(), 11);
    EXPECT_FLOAT_EQ(app.time().fixedDeltaTime, 0.02f);
}

TEST(FrameOrderTest, ClocksAdvanceByTimeScale) {
    Application app;
    app.RunFrame(0.1);
    app.SetTimeScale(0.5f);
    app.RunFrame(0.1);
    app.SetTimeScale(0.0f);
    app.RunFrame(0.1);
    EXPECT_NEAR(app.time().time, 0.15, 1e-9);
    EXPECT_NEAR(app.time().unscaledTime, 0.3, 1e-9);
    EXPECT_FLOAT_EQ(app.time().deltaTime, 0.0f);
    EXPECT_NEAR(app.time().unscaledDeltaTime, 0.1, 1e-6);
    EXPECT_EQ(app.time().frameCount, 3);
}

TEST(FrameOrderTest, StartRunsAfterEveryAwakeOfANewScene) {
    std::vector<std::string> journal;  // outlives the app, whose teardown still reports
    Application app;
    testing::RegisterRecorderScene(app, "S", {"a", "b"}, &journal);
    app.scenes().LoadScene("S");
    app.RunFrame(kFrame);  // the load is applied at the end of this frame
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    journal.clear();
    app.RunFrame(kFrame);
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal[0], "a.Start");
    EXPECT_EQ(journal[1], "b.Start");
}

// Switches another object on from FixedUpdate: that one must start before its first Update.
class Activator : public Component {
public:
    Ref<GameObject> target;
    void FixedUpdate() override {
        if (target) target->SetActive(true);
    }
};

TEST(FrameOrderTest, WhatTheFixedStepSwitchesOnStartsBeforeUpdate) {
    std::vector<std::string> journal;  // outlives the app, whose teardown still reports
    Application app;
    auto& sleeper = app.CreateGameObject("sleeper");
    sleeper.SetActive(false);
    auto& r = sleeper.AddComponent<Recorder>();
    r.journal = &journal;
    r.label = "s";
    app.CreateGameObject("activator").AddComponent<Activator>().target = Ref<GameObject>(sleeper);
    app.RunFrame(kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"s.Awake", "s.OnEnable", "s.Start", "s.Update",
                                                 "s.LateUpdate"}));
}

// Switches its target on (the object, or only the target's component) in one stage of one
// frame, after the sleeper has waited through idle frames in which nothing changed.
class LateSwitch : public Component {
public:
    Ref<GameObject> target;
    Component* component = nullptr;  // when set, only this is enabled
    bool inFixedStep = true;
    int atFrame = 3;
    int frame = 0;

    void FixedUpdate() override {
        if (inFixedStep && frame == atFrame) SwitchOn();
    }
    void Update() override {
        if (!inFixedStep && frame == atFrame) SwitchOn();
    }
    void LateUpdate() override { ++frame; }

private:
    void SwitchOn() {
        if (component != nullptr)
            component->SetEnabled(true);
        else if (target)
            target->SetActive(true);
    }
};

TEST(FrameOrderTest, WhatIsSwitchedOnAfterIdleFramesStartsBeforeItsFirstUpdate) {
    struct Case {
        const char* name;
        bool inFixedStep;
        bool enableComponentOnly;
        std::vector<std::string> switchFrame;  // the sleeper's calls in the frame it is switched on
        std::vector<std::string> nextFrame;
    };
    const std::vector<Case> cases{
        {"object in a fixed step", true, false,
         {"s.Awake", "s.OnEnable", "s.Start", "s.Update", "s.LateUpdate"},
         {"s.FixedUpdate", "s.Update", "s.LateUpdate"}},
        {"object in Update", false, false,
         {"s.Awake", "s.OnEnable"},
         {"s.Start", "s.FixedUpdate", "s.Update", "s.LateUpdate"}},
        {"component in a fixed step", true, true,
         {"s.OnEnable", "s.Start", "s.Update", "s.LateUpdate"},
         {"s.FixedUpdate", "s.Update", "s.LateUpdate"}},
        {"component in Update", false, true,
         {"s.OnEnable"},
         {"s.Start", "s.FixedUpdate", "s.Update", "s.LateUpdate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> journal;  // outlives the app, whose teardown still reports
        Application app;
        // The switch runs before the sleeper in each pass, as it was made first.
        auto& switcher = app.CreateGameObject("switch").AddComponent<LateSwitch>();
        auto& sleeper = app.CreateGameObject("sleeper");
        if (!c.enableComponentOnly) sleeper.SetActive(false);
        auto& r = sleeper.AddComponent<Recorder>();
        r.label = "s";
        if (c.enableComponentOnly) r.SetEnabled(false);
        switcher.target = Ref<GameObject>(sleeper);
        switcher.component = c.enableComponentOnly ? &r : nullptr;
        switcher.inFixedStep = c.inFixedStep;
        for (int i = 0; i < switcher.atFrame; ++i) app.RunFrame(kFrame);
        r.journal = &journal;
        app.RunFrame(kFrame);
        EXPECT_EQ(journal, c.switchFrame);
        journal.clear();
        app.RunFrame(kFrame);
        EXPECT_EQ(journal, c.nextFrame);
        r.journal = nullptr;
    }
}

class Thrower : public Component {
public:
    int updates = 0;
    void Start() override { throw std::runtime_error("start broke"); }
    void Update() override {
        ++updates;
        throw std::runtime_error("update broke");
    }
};

TEST(FrameOrderTest, AFailingCallEndsOnlyThatCall) {
    std::vector<std::string> journal;  // outlives the app, whose teardown still reports
    Application app;
    auto& thrower = app.CreateGameObject("t").AddComponent<Thrower>();
    auto& r = app.CreateGameObject("r").AddComponent<Recorder>();
    r.journal = &journal;
    r.label = "r";
    app.RunFrame(kFrame);
    app.RunFrame(kFrame);
    EXPECT_EQ(thrower.updates, 2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.Update"), 2);
    EXPECT_TRUE(app.log().Contains("Thrower.Start"));
    EXPECT_TRUE(app.log().Contains("update broke"));
}

}  // namespace
}  // namespace engine
