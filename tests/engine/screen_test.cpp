/*
 * Checks the screen's current resolution against the device's native size, and the text form of
 * sizes. Setting a resolution changes the current size and resizes the main camera, but not the
 * native size; setting a native size also resets the current one. Cameras are told apart by the
 * MainCamera tag, and one made after a change picks up the current size.
 */
#include "engine/widgets/screen.h"

#include <gtest/gtest.h>

#include "engine/objects/application.h"
#include "engine/scene/camera.h"

namespace engine {
namespace {

// The tag is set before the Camera is added, so it is already in place when the component is
// created.
Camera& MainCamera(Application& app) {
    GameObject& go = app.CreateGameObject("Main Camera");
    go.SetTag("MainCamera");
    return go.AddComponent<Camera>();
}

TEST(ScreenTest, StartsAtTheDeviceSizeAndTheMainCameraFollowsEachChange) {
    Application app;
    Screen screen(app);
    EXPECT_EQ(screen.nativeSize(), (ScreenSize{2400, 1080}));
    EXPECT_EQ(screen.width(), 2400);
    EXPECT_EQ(screen.height(), 1080);

    Camera& camera = MainCamera(app);
    EXPECT_EQ(camera.pixelWidth(), 2400);
    GameObject& minimapObj = app.CreateGameObject("Minimap");
    Camera& minimap = minimapObj.AddComponent<Camera>();
    minimap.SetPixelSize(200, 100);

    screen.SetResolution(1680, 756, FullScreenMode::FullScreenWindow);
    EXPECT_EQ(screen.width(), 1680);
    EXPECT_EQ(screen.height(), 756);
    EXPECT_EQ(screen.fullScreenMode(), FullScreenMode::FullScreenWindow);
    EXPECT_EQ(camera.pixelWidth(), 1680);
    EXPECT_EQ(camera.pixelHeight(), 756);
    EXPECT_EQ(minimap.pixelWidth(), 200);  // only the main camera fills the screen
    // The device itself is unchanged.
    EXPECT_EQ(screen.nativeSize(), (ScreenSize{2400, 1080}));

    // A camera made later (the next scene's) starts at the current resolution.
    Camera& next = MainCamera(app);
    EXPECT_EQ(next.pixelWidth(), 1680);

    auto changes = app.trace().EventsOfKind("screen");
    // One SetResolution call gives one event; neither the starting size nor a new camera adds to
    // the trace.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].text, "1680x756 full-screen window");
}

TEST(ScreenTest, KeepsEachSideAtOnePixelAtLeast) {
    Application app;
    Screen screen(app);
    screen.SetResolution(0, -3, FullScreenMode::Windowed);
    EXPECT_EQ(screen.width(), 1);
    EXPECT_EQ(screen.height(), 1);
    // A native size with a side below 1 is refused and changes nothing, whereas SetResolution
    // raises such sides to 1.
    EXPECT_FALSE(screen.SetNativeSize({0, 100}));
    EXPECT_EQ(screen.nativeSize(), (ScreenSize{2400, 1080}));
    EXPECT_TRUE(screen.SetNativeSize({1080, 2400}));
    EXPECT_EQ(screen.width(), 1080);
    EXPECT_EQ(screen.height(), 2400);
}

TEST(ScreenTest, ReadsSizesFromText) {
    struct Case {
        const char* text;
        std::optional<ScreenSize> size;
    };
    // Accepted text is two whole numbers of at least 1 joined by x or X, with nothing around them.
    // Signs, fractions, spaces and a third part are refused, and so is 99999999999, which does not
    // fit a 32-bit int.
    const Case cases[] = {
        {"2400x1080", ScreenSize{2400, 1080}}, {"1080X2400", ScreenSize{1080, 2400}},
        {"1x1", ScreenSize{1, 1}},             {"0x1080", std::nullopt},
        {"2400", std::nullopt},                {"x1080", std::nullopt},
        {"2400x", std::nullopt},               {"-5x10", std::nullopt},
        {"+5x10", std::nullopt},               {"24.5x10", std::nullopt},
        {"2400x1080x3", std::nullopt},         {" 2400x1080", std::nullopt},
        {"99999999999x10", std::nullopt},      {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ScreenSize::Parse(c.text), c.size) << c.text;
}

}  // namespace
}  // namespace engine
