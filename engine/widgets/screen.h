#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Application;

// How the game's picture fills the device's display.
enum class FullScreenMode { ExclusiveFullScreen, FullScreenWindow, MaximizedWindow, Windowed };
const char* ToString(FullScreenMode mode);

// A size in pixels, width first.
struct ScreenSize {
    int width = 0;
    int height = 0;
    bool operator==(const ScreenSize&) const = default;
    // "2400x1080" (an 'x' or 'X' between two whole numbers of at least 1); none otherwise.
    static std::optional<ScreenSize> Parse(std::string_view text);
    std::string ToString() const;
};

// The display of one application: the device's own (native) size, which the program sets from
// its command line, and the resolution the game renders at, which starts at the native size.
// A change of resolution goes to the main camera and to the trace ("screen"). A view on state
// the application keeps, so any number of these may be made.
class Screen {
public:
    static constexpr int kDefaultNativeWidth = 2400;
    static constexpr int kDefaultNativeHeight = 1080;

    explicit Screen(Application& app) : app_(app) {}

    // The resolution the game renders at.
    int width() const;
    int height() const;
    FullScreenMode fullScreenMode() const;
    // The device's panel.
    ScreenSize nativeSize() const;

    // Sets the device (what a phone would report); the resolution goes back to its full size.
    // Sizes below 1 pixel are refused (false).
    bool SetNativeSize(ScreenSize size);
    // Renders at this size from now on; each side is kept at 1 pixel at least.
    void SetResolution(int width, int height, FullScreenMode mode);

private:
    void Apply(ScreenSize size, FullScreenMode mode);

    Application& app_;
};

}  // namespace engine
