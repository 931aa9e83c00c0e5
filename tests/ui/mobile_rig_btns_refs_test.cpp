#include "shared/mobile_rig_btns_refs.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/objects/application.h"
#include "engine/objects/scene_manager.h"
#include "support/frames.h"

namespace wendrimar {
namespace {

constexpr double kFrame = 1.0 / 60;

// A touch rig with three controls in its list: Jump and Run shown, Settings switched off by the
// scene; and Look, shown itself but inside a hidden group.
struct MobileRigBtnsRefsTest : ::testing::Test {
    engine::Application app;
    engine::GameObject& canvas = app.CreateGameObject("MobileRigCanvas");
    engine::GameObject& jump = Control("Jump", canvas);
    engine::GameObject& run = Control("Run", canvas);
    engine::GameObject& settings = Control("Settings", canvas);
    engine::GameObject& group = Control("Group", canvas);
    engine::GameObject& look = Control("Look", group);
    MobileRigBtnsRefs& rig = app.CreateGameObject("MobileRig").AddComponent<MobileRigBtnsRefs>();

    void SetUp() override {
        settings.SetActive(false);
        group.SetActive(false);
        rig._buttonsObjectsList = {jump, run, settings, look};
    }

    engine::GameObject& Control(const char* name, engine::GameObject& parent) {
        return app.CreateGameObject(name, &parent.transform());
    }
    // Runs frames until `seconds` of game time have passed since now.
    void RunFor(double seconds) {
        wendrimar::testing::RunForGameTime(app, seconds, kFrame);
    }
    bool Hidden() const { return !jump.activeSelf() && !run.activeSelf(); }
    bool Shown() const { return jump.activeSelf() && run.activeSelf(); }
};

TEST_F(MobileRigBtnsRefsTest, HidesOnlyShownControlsAndBringsThemBackAfterTheDelay) {
    rig.DeactivateMobileRigUIForAWhile(2.0f);
    EXPECT_TRUE(Hidden());
    EXPECT_TRUE(rig.SpritesMomentarilyDeactivated);
    EXPECT_TRUE(look.activeSelf());  // not shown (its group is off), so left alone

    RunFor(1.9);
    EXPECT_TRUE(Hidden());
    RunFor(0.2);
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(settings.activeSelf());  // off before the hide, off after it
    EXPECT_TRUE(look.activeSelf());
    EXPECT_FALSE(rig.SpritesMomentarilyDeactivated);
}

TEST_F(MobileRigBtnsRefsTest, AHideDuringAHideChangesNothing) {
    rig.DeactivateMobileRigUIForAWhile(2.0f);
    RunFor(1.0);
    run.SetActive(true);  // something else shows a control meanwhile
    rig.DeactivateMobileRigUIForAWhile(10.0f);
    EXPECT_TRUE(run.activeSelf());  // the second hide did not gather it

    RunFor(1.1);  // the first hide's delay decides
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(rig.SpritesMomentarilyDeactivated);
}

TEST_F(MobileRigBtnsRefsTest, AHideAfterAnEarlyReturnKeepsItsFullLength) {
    rig.DeactivateMobileRigUIForAWhile(2.0f);
    RunFor(0.5);
    rig.ReactivateMobileRigUIImmediately();
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(rig.SpritesMomentarilyDeactivated);

    RunFor(0.5);
    rig.DeactivateMobileRigUIForAWhile(2.0f);
    RunFor(1.2);  // past the moment the first hide would have ended
    EXPECT_TRUE(Hidden());
    EXPECT_TRUE(rig.SpritesMomentarilyDeactivated);
    RunFor(0.9);
    EXPECT_TRUE(Shown());
}

TEST_F(MobileRigBtnsRefsTest, TheDelayStandsStillWhileTheGameIsPaused) {
    rig.DeactivateMobileRigUIForAWhile(1.0f);
    app.SetTimeScale(0.0f);
    for (int i = 0; i < 180; ++i) app.RunFrame(kFrame);
    EXPECT_TRUE(Hidden());
    app.SetTimeScale(1.0f);
    RunFor(0.9);
    EXPECT_TRUE(Hidden());
    RunFor(0.2);
    EXPECT_TRUE(Shown());
}

TEST_F(MobileRigBtnsRefsTest, AnEarlyReturnWithoutAHideShowsTheLastHidesControlsAgain) {
    rig.ReactivateMobileRigUIImmediately();  // never hidden: nothing to show
    EXPECT_FALSE(settings.activeSelf());
    EXPECT_FALSE(rig.SpritesMomentarilyDeactivated);

    rig.DeactivateMobileRigUIForAWhile(0.5f);
    RunFor(0.6);
    jump.SetActive(false);
    rig.ReactivateMobileRigUIImmediately();
    EXPECT_TRUE(jump.activeSelf());
    EXPECT_FALSE(settings.activeSelf());
    EXPECT_FALSE(rig.SpritesMomentarilyDeactivated);
}

TEST_F(MobileRigBtnsRefsTest, AControlGoneFromTheSceneIsSkipped) {
    app.Destroy(run);
    app.RunFrame(kFrame);
    rig.DeactivateMobileRigUIForAWhile(1.0f);
    EXPECT_FALSE(jump.activeSelf());
    RunFor(1.1);
    EXPECT_TRUE(jump.activeSelf());
}

TEST_F(MobileRigBtnsRefsTest, TheHideIsTraced) {
    rig.DeactivateMobileRigUIForAWhile(1.0f);
    RunFor(1.1);
    std::vector<std::string> seen;
    for (const auto& e : app.trace().Events())
        if (e.kind == "show" || e.kind == "hide") seen.push_back(e.kind + " " + e.text);
    // Settings and Group were switched off by the scene set-up, before the hide.
    std::vector<std::string> expected = {
        "hide MobileRigCanvas/Settings", "hide MobileRigCanvas/Group", "hide MobileRigCanvas/Jump",
        "hide MobileRigCanvas/Run",      "show MobileRigCanvas/Jump",  "show MobileRigCanvas/Run"};
    EXPECT_EQ(seen, expected);
}

struct MobileRigBtnsRefsSceneTest : ::testing::Test {
    engine::Application app;
    void SetUp() override {
        app.scenes().Register("Gameplay", [](engine::Application& a) {
            a.CreateGameObject("MobileRig").AddComponent<MobileRigBtnsRefs>();
        });
        app.scenes().LoadScene("Gameplay");
        app.RunFrame(kFrame);
    }
};

TEST_F(MobileRigBtnsRefsSceneTest, EachSceneLoadRegistersItsOwnRig) {
    MobileRigBtnsRefs* first = MobileRigBtnsRefs::Instance(app);
    ASSERT_NE(first, nullptr);
    engine::Ref<MobileRigBtnsRefs> firstRef(first);

    // A second rig in the same scene leaves the first registered.
    app.CreateGameObject("Extra").AddComponent<MobileRigBtnsRefs>();
    EXPECT_EQ(MobileRigBtnsRefs::Instance(app), first);

    app.scenes().ReloadActiveScene();
    app.RunFrame(kFrame);
    EXPECT_FALSE(firstRef);
    MobileRigBtnsRefs* second = MobileRigBtnsRefs::Instance(app);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(engine::Ref<MobileRigBtnsRefs>(second), firstRef);
}

TEST(MobileRigBtnsRefsInstanceTest, NoneBeforeARigExists) {
    engine::Application app;
    EXPECT_EQ(MobileRigBtnsRefs::Instance(app), nullptr);
}

}  // namespace
}  // namespace wendrimar
