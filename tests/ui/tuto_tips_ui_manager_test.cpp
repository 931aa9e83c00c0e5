/*
 * Checks two tutorial helpers on a hand-driven clock: a tip panel that pauses the game for a given
 * delay, and a hint sign that keeps turning towards a target. TipsWorld builds the panel's scene,
 * and its tests measure the pause in unscaled time because game time stands still. HintWorld moves
 * the target each frame and counts the frames in which the sign turned, in game time.
 */
#include "ui/tuto_tips_ui_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/scene/animator.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "ui/tuto_hint_controller.h"

namespace wendrimar {
namespace {

constexpr double kFrame = 0.02;

// The members refer to each other and are built in the order written: the application first, then
// the canvas, then what hangs below it.
struct TipsWorld {
    engine::Application app;
    engine::GameObject& canvasObj = app.CreateGameObject("TipsCanvas");
    engine::Canvas& canvas = canvasObj.AddComponent<engine::Canvas>();
    engine::GameObject& panel = app.CreateGameObject("TipPanel", &canvasObj.transform());
    engine::Text& text = app.CreateGameObject("TipText", &panel.transform()).AddComponent<engine::Text>();
    engine::Animator& bar = app.CreateGameObject("FillBar", &panel.transform()).AddComponent<engine::Animator>();
    TutoTipsUIManager& tips = canvasObj.AddComponent<TutoTipsUIManager>();

    explicit TipsWorld(std::vector<std::string> list) {
        bar.AddParameter(TutoTipsUIManager::kAnimSpeedParameter, engine::AnimatorParameterType::Float);
        bar.AddParameter(TutoTipsUIManager::kStartFillingParameter, engine::AnimatorParameterType::Bool);
        tips._tipsUiCanvas = engine::Ref<engine::Canvas>(canvas);
        tips._contentPanelObj = engine::Ref<engine::GameObject>(panel);
        tips._tipContentTextSpot = engine::Ref<engine::Text>(text);
        tips._fillingImgAnimator = engine::Ref<engine::Animator>(bar);
        tips._tipsList = std::move(list);
        // The first frame comes after the fields are set, so start-up works on a complete
        // component.
        app.RunFrame(kFrame);
    }
    // Shows one tip and runs until the game runs again; the real seconds it stayed paused.
    double ShowTip(float delay) {
        tips.ShowTipPanelForAWhile(delay);
        const double from = app.time().unscaledTime;
        while (app.timeScale() == 0.0f) {
            app.RunFrame(kFrame);
            // Gives up one second after the pause was due, so a pause that never ends fails the
            // test instead of hanging it.
            if (app.time().unscaledTime - from > delay + 1.0) break;
        }
        return app.time().unscaledTime - from;
    }
};

TEST(TutoTipsUIManagerTest, PausesForTheDelayWithTheBarSetToFillInIt) {
    TipsWorld w({"Hide in closets", "Doors lock behind you", "Coins buy light"});
    EXPECT_FALSE(w.panel.activeSelf());
    EXPECT_EQ(w.canvas.sortingOrder(), 0);
    EXPECT_EQ(TutoTipsUIManager::Instance(w.app), &w.tips);

    w.tips.ShowTipPanelForAWhile(3.77f);
    EXPECT_EQ(w.app.timeScale(), 0.0f);
    EXPECT_TRUE(w.panel.activeSelf());
    EXPECT_EQ(w.canvas.sortingOrder(), 1499);
    // About 0.265: at that speed a clip one second long takes 3.77 seconds.
    EXPECT_FLOAT_EQ(w.bar.GetFloat("AnimSpeed"), 1.0f / 3.77f);
    EXPECT_TRUE(w.bar.GetBool("StartFillingUp"));
    EXPECT_NE(w.text.text(), "Hide in closets");  // the first tip after start-up is never the first entry

    const double from = w.app.time().unscaledTime;
    while (w.app.timeScale() == 0.0f) w.app.RunFrame(kFrame);
    // The pause ends on a frame. 3.77 seconds are 188.5 frames of 0.02, so it ends at the 189th,
    // after 3.78 seconds.
    EXPECT_NEAR(w.app.time().unscaledTime - from, 3.77, kFrame + 1e-6);
    EXPECT_FALSE(w.panel.activeSelf());
    EXPECT_EQ(w.canvas.sortingOrder(), 0);
    EXPECT_FALSE(w.bar.GetBool("StartFillingUp"));
    auto requests = w.app.trace().EventsOfKind("services");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].text, "RequestGameRating");
}

TEST(TutoTipsUIManagerTest, TwoTipsInARowNeverShowTheSameText) {
    TipsWorld w({"One", "Two"});
    std::string last;
    // With two entries the texts must alternate. An even draw that allowed repeats would still get
    // through six tips once in 32 runs.
    for (int i = 0; i < 6; ++i) {
        w.ShowTip(0.1f);
        EXPECT_NE(w.text.text(), last);
        last = w.text.text();
    }
}

// Every tip's end gives the rating prompts their chance, also when there was no tip to show.
TEST(TutoTipsUIManagerTest, ShortListsStillEndTheirPauseAndAskForARating) {
    struct Case {
        std::vector<std::string> list;
        std::string shown;  // the text each tip leaves
        bool panelShown;
    };
    // With a single tip there is nothing to alternate with, so it is shown again. With none the
    // panel stays hidden, yet the game is paused for the delay all the same.
    const Case cases[] = {
        {{"Only tip"}, "Only tip", true},
        {{}, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list.size());
        TipsWorld w(c.list);
        for (int i = 0; i < 2; ++i) {
            w.tips.ShowTipPanelForAWhile(0.5f);
            EXPECT_EQ(w.panel.activeSelf(), c.panelShown);
            EXPECT_EQ(w.app.timeScale(), 0.0f);
            // At most 100 frames, or two seconds, for a delay of half a second; the time scale
            // checked after the loop tells whether the pause really ended.
            for (int frame = 0; frame < 100 && w.app.timeScale() == 0.0f; ++frame) w.app.RunFrame(kFrame);
            EXPECT_EQ(w.text.text(), c.shown);
        }
        EXPECT_EQ(w.app.timeScale(), 1.0f);
        EXPECT_FALSE(w.panel.activeSelf());
        const auto requests = w.app.trace().EventsOfKind("services");
        ASSERT_EQ(requests.size(), 2u);
        for (const auto& request : requests) EXPECT_EQ(request.text, "RequestGameRating");
    }
}

struct HintWorld {
    engine::Application app;
    engine::GameObject& head = app.CreateGameObject("Head");
    engine::GameObject& sign = app.CreateGameObject("Hint");
    TutoHintController& hint = sign.AddComponent<TutoHintController>();
    int turns = 0;
    engine::Vector3 lastForward;

    HintWorld() {
        hint.lookTarget = engine::Ref<engine::Transform>(head.transform());
        lastForward = sign.transform().forward();
    }
    // Moves the head around the sign each frame and counts the frames in which the sign turned.
    void Frame(double dt) {
        // Moves 0.3 radians further per frame on a circle of radius 3, so the direction to the
        // head has changed whenever the sign looks again.
        const float angle = 1.0f + static_cast<float>(app.time().frameCount) * 0.3f;
        head.transform().SetPosition({3 * std::sin(angle), 0, 3 * std::cos(angle)});
        app.RunFrame(dt);
        const engine::Vector3 f = sign.transform().forward();
        // A turn by 0.3 radians moves the forward vector by about 0.3, far above this threshold,
        // which only absorbs rounding.
        if ((f - lastForward).magnitude() > 1e-4f) ++turns;
        lastForward = f;
    }
};

TEST(TutoHintControllerTest, TurnsOnItsFirstFrameThenEveryHalfSecondOfGameTime) {
    HintWorld w;
    w.Frame(0.125);
    EXPECT_EQ(w.turns, 1);
    // The timer counts from the frame after a turn: 0.5 s later, plus a frame.
    for (int i = 0; i < 4; ++i) w.Frame(0.125);
    EXPECT_EQ(w.turns, 1);
    // The fifth frame since the turn. 0.125 is exact in binary, so the four before it add up to
    // exactly 0.5 with no rounding to shift the turn.
    w.Frame(0.125);
    EXPECT_EQ(w.turns, 2);

    w.app.SetTimeScale(0.0f);
    // 2.5 seconds of frames, enough for several turns if the timer ran on real time.
    for (int i = 0; i < 20; ++i) w.Frame(0.125);
    EXPECT_EQ(w.turns, 2);
    w.app.SetTimeScale(1.0f);

    w.hint.SetIsTutoSystemON(false);
    for (int i = 0; i < 10; ++i) w.Frame(0.125);
    EXPECT_EQ(w.turns, 2);
    w.hint.SetIsTutoSystemON(true);
    w.Frame(0.125);  // the timer kept counting: the turn is due at once
    EXPECT_EQ(w.turns, 3);

    w.hint.DisableTutorialCanvas();
    EXPECT_FALSE(w.hint.IsTutoSystemON());
    // Runs the frame directly, because Frame would read the sign's transform afterwards, when the
    // sign may be gone.
    w.app.RunFrame(0.125);
    EXPECT_EQ(w.app.Find("Hint"), nullptr);
}

}  // namespace
}  // namespace wendrimar
