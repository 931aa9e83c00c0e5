/*
 * Tests a driver that works the UI by path: a click or a drag takes effect when the widget is
 * shown and can be used, and otherwise the returned Result says what stood in the way. The fixture
 * builds a canvas with a panel holding a button, a label and a slider, and counts the button's
 * clicks, so tests can compare both the answer and the effect. Paths may be full, partial or
 * rooted, and among objects of one name the shown one is preferred.
 */
#include "engine/widgets/ui_driver.h"

#include <gtest/gtest.h>

#include "engine/objects/application.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"

namespace engine {
namespace {

using Result = UiDriver::Result;

// GameplayCanvas / GameOverPanel / ReviveBtn, with a label and a slider beside the button.
struct UiDriverTest : ::testing::Test {
    Application app;
    UiDriver ui{app};
    GameObject& canvas = app.CreateGameObject("GameplayCanvas");
    GameObject& panel = app.CreateGameObject("GameOverPanel", &canvas.transform());
    GameObject& reviveObj = app.CreateGameObject("ReviveBtn", &panel.transform());
    Button& revive = reviveObj.AddComponent<Button>();
    Text& label = app.CreateGameObject("Label", &panel.transform()).AddComponent<Text>();
    Slider& slider = app.CreateGameObject("Slider", &panel.transform()).AddComponent<Slider>();
    int clicks = 0;

    void SetUp() override {
        revive.onClick.AddListener(revive, [this] { ++clicks; });
    }
};

TEST_F(UiDriverTest, ClicksOnlyAShownInteractableButton) {
    struct Case {
        const char* what;
        std::function<void(UiDriverTest&)> arrange;
        Result expected;
    };
    const Case cases[] = {
        {"shown and interactable", [](UiDriverTest&) {}, Result::Ok},
        {"own object off", [](UiDriverTest& t) { t.reviveObj.SetActive(false); }, Result::Inactive},
        {"panel off", [](UiDriverTest& t) { t.panel.SetActive(false); }, Result::Inactive},
        {"not interactable", [](UiDriverTest& t) { t.revive.SetInteractable(false); },
         Result::NotInteractable},
        {"button disabled", [](UiDriverTest& t) { t.revive.SetEnabled(false); },
         Result::NotInteractable},
    };
    for (const auto& c : cases) {
        // The cases share one button, so each pass undoes what the one before switched off.
        reviveObj.SetActive(true);
        panel.SetActive(true);
        revive.SetInteractable(true);
        revive.SetEnabled(true);
        clicks = 0;
        c.arrange(*this);
        EXPECT_EQ(ui.Click("GameplayCanvas/GameOverPanel/ReviveBtn"), c.expected) << c.what;
        EXPECT_EQ(clicks, c.expected == Result::Ok ? 1 : 0) << c.what;
    }
}

TEST_F(UiDriverTest, SaysWhyAPathCannotBeClicked) {
    EXPECT_EQ(ui.Click("GameplayCanvas/GameOverPanel/Nope"), Result::NotFound);
    // Label exists but carries no Button, which is told apart from a path that leads nowhere. An
    // empty part, as in the next path, does not stand for any name.
    EXPECT_EQ(ui.Click("GameplayCanvas/GameOverPanel/Label"), Result::NoWidget);
    EXPECT_EQ(ui.Click("GameplayCanvas//ReviveBtn"), Result::NotFound);
    EXPECT_EQ(ui.Click(""), Result::NotFound);
    EXPECT_STREQ(UiDriver::ToString(Result::NotInteractable), "not interactable");

    app.Destroy(canvas);
    // The destroyed canvas takes its children with it. The fixture's references to them must not
    // be used after this; Click needs just the path.
    app.RunFrame(1.0 / 60);
    EXPECT_EQ(ui.Click("GameplayCanvas/GameOverPanel/ReviveBtn"), Result::NotFound);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiDriverTest, FindsByPartialAndRootedPaths) {
    // A path without a leading slash may match from the middle of the tree; a leading slash ties
    // its first name to a root object.
    EXPECT_EQ(ui.Click("GameOverPanel/ReviveBtn"), Result::Ok);
    EXPECT_EQ(ui.Click("ReviveBtn"), Result::Ok);
    EXPECT_EQ(ui.Click("/GameplayCanvas/GameOverPanel/ReviveBtn"), Result::Ok);
    EXPECT_EQ(ui.Click("/GameOverPanel/ReviveBtn"), Result::NotFound);  // not a root
    EXPECT_EQ(clicks, 3);
    auto events = app.trace().EventsOfKind("click");
    ASSERT_EQ(events.size(), 3u);
    // The trace holds the full path even though this click used a partial one; the refused click
    // left no event.
    EXPECT_EQ(events[0].text, "GameplayCanvas/GameOverPanel/ReviveBtn");
}

TEST_F(UiDriverTest, PrefersTheShownOneOfTwoSameNamedObjects) {
    // A second copy of the panel, shown, after the hidden first one.
    panel.SetActive(false);
    GameObject& copy = app.CreateGameObject("GameOverPanel", &canvas.transform());
    Button& other = app.CreateGameObject("ReviveBtn", &copy.transform()).AddComponent<Button>();
    int otherClicks = 0;
    other.onClick.AddListener(other, [&] { ++otherClicks; });

    // The hidden original comes first and would give Inactive; the search goes on to the shown
    // copy.
    EXPECT_EQ(ui.Click("GameplayCanvas/GameOverPanel/ReviveBtn"), Result::Ok);
    EXPECT_EQ(otherClicks, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(ui.IsShown("GameplayCanvas/GameOverPanel"));
}

TEST_F(UiDriverTest, ReadsTextsShownOrNot) {
    label.SetText("Revive?");
    panel.SetActive(false);
    EXPECT_EQ(ui.ReadText("GameplayCanvas/GameOverPanel/Label"), "Revive?");
    // No value can mean two things: the object has no Text, or the path finds nothing. Being
    // hidden is no obstacle to reading.
    EXPECT_FALSE(ui.ReadText("GameplayCanvas/GameOverPanel/ReviveBtn").has_value());
    EXPECT_FALSE(ui.ReadText("Missing").has_value());
    EXPECT_FALSE(ui.IsShown("GameplayCanvas/GameOverPanel/Label"));
    EXPECT_FALSE(ui.IsShown("Missing"));
    panel.SetActive(true);
    EXPECT_TRUE(ui.IsShown("GameplayCanvas/GameOverPanel/Label"));
}

TEST_F(UiDriverTest, DragsOnlyAShownInteractableSlider) {
    slider.SetMaxValue(100);
    slider.SetWholeNumbers(true);
    std::vector<float> heard;
    slider.onValueChanged.AddListener(slider, [&](float v) { heard.push_back(v); });
    const char* path = "GameplayCanvas/GameOverPanel/Slider";

    EXPECT_EQ(ui.SetSlider(path, 62.6f), Result::Ok);
    slider.SetInteractable(false);
    EXPECT_EQ(ui.SetSlider(path, 10), Result::NotInteractable);
    slider.SetInteractable(true);
    panel.SetActive(false);
    EXPECT_EQ(ui.SetSlider(path, 10), Result::Inactive);
    // The panel is still hidden, yet the answer is NoWidget: a missing slider is reported ahead of
    // Inactive.
    EXPECT_EQ(ui.SetSlider("GameplayCanvas/GameOverPanel/Label", 10), Result::NoWidget);
    // Whole numbers turn 62.6 into 63, and the refused drags to 10 never reached the listener.
    EXPECT_EQ(heard, (std::vector<float>{63}));
}

}  // namespace
}  // namespace engine
