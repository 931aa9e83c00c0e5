/*
 * Checks what a text label writes to the application's trace when it changes, and how an image
 * bounds its fill and holds its sprite. The label tests read the "text" events back and compare
 * their number, order and wording with the calls made.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/objects/application.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace engine {
namespace {

struct UiTextTest : ::testing::Test {
    Application app;
    GameObject& canvas = app.CreateGameObject("Canvas");
    // The label takes the canvas transform as its parent, which is where the path "Canvas/Label"
    // comes from; the canvas must therefore be declared first.
    Text& label = app.CreateGameObject("Label", &canvas.transform()).AddComponent<Text>();

    std::vector<Trace::Event> Texts() { return app.trace().EventsOfKind("text"); }
};

TEST_F(UiTextTest, TracesEachChangeWithThePathAndTheNewText) {
    label.SetText("x12");
    label.SetText("x12");  // unchanged: nothing to tell
    canvas.SetActive(false);
    label.SetText("x13");  // a hidden text still changes
    auto events = app.trace().EventsOfKind("text");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].text, "Canvas/Label: \"x12\"");
    EXPECT_EQ(events[0].fields.at("path"), "Canvas/Label");
    EXPECT_EQ(events[0].fields.at("value"), "x12");
    EXPECT_EQ(events[1].text, "Canvas/Label: \"x13\"");
    EXPECT_EQ(label.text(), "x13");
}

TEST_F(UiTextTest, KeepsEachTraceEventOnOneLine) {
    label.SetText("He said \"run\"\nnow");
    auto events = Texts();
    ASSERT_EQ(events.size(), 1u);
    // The readable line escapes the quotes and the line break, while the "value" field below keeps
    // the raw characters for a reader that needs the exact text.
    EXPECT_EQ(events[0].text, "Canvas/Label: \"He said \\\"run\\\"\\nnow\"");
    EXPECT_EQ(events[0].fields.at("value"), "He said \"run\"\nnow");
}

TEST_F(UiTextTest, TextsSetWhileASceneIsBuiltAreNotTraced) {
    app.BeginBuild();
    auto& built = app.CreateGameObject("Built").AddComponent<Text>();
    built.SetText("from the scene");
    app.EndBuild();
    EXPECT_TRUE(Texts().empty());
    // This has to differ from the text set during the build, since setting an equal text traces
    // nothing.
    built.SetText("from the game");
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0].text, "Built: \"from the game\"");
}

TEST(UiImageTest, FillAmountStaysWithinZeroAndOne) {
    Application app;
    auto& image = app.CreateGameObject("Fill").AddComponent<Image>();
    const std::pair<float, float> cases[] = {{0.35f, 0.35f}, {1.7f, 1.0f}, {-0.2f, 0.0f}};
    for (auto [input, expected] : cases) {
        image.SetFillAmount(input);
        EXPECT_FLOAT_EQ(image.fillAmount(), expected) << input;
    }
    // The last case turned -0.2 into 0, so the fill is already 0 here and reading 0 again means
    // that NaN did not take hold.
    image.SetFillAmount(std::nanf(""));
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.0f);
}

TEST(UiImageTest, ShowsASharedSpriteByIdentity) {
    Application app;
    auto& a = app.CreateGameObject("StarA").AddComponent<Image>();
    auto& b = app.CreateGameObject("StarB").AddComponent<Image>();
    EXPECT_EQ(a.spriteName(), "");
    SpritePtr filled = MakeSprite("FilledStar", 64, 64);
    a.SetSprite(filled);
    b.SetSprite(filled);
    // Both images hold the same sprite pointer; a copy with an equal name and size would not
    // compare equal.
    EXPECT_EQ(a.sprite(), b.sprite());
    EXPECT_EQ(a.spriteName(), "FilledStar");
    // Each byte is divided by 255, and a colour given as three bytes is fully opaque.
    EXPECT_EQ(Color::FromBytes(54, 52, 45), Color(54 / 255.0f, 52 / 255.0f, 45 / 255.0f, 1.0f));
}

}  // namespace
}  // namespace engine
