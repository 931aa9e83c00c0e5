#include "engine/widgets/screen.h"

#include <algorithm>
#include <charconv>

#include "engine/objects/application.h"
#include "engine/objects/context.h"
#include "engine/scene/camera.h"

namespace engine {

namespace {

struct ScreenState {
    ScreenSize native{Screen::kDefaultNativeWidth, Screen::kDefaultNativeHeight};
    ScreenSize current = native;
    FullScreenMode mode = FullScreenMode::FullScreenWindow;
};

ScreenState& State(Application& app) { return app.context().Get<ScreenState>(); }

std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

const char* ToString(FullScreenMode mode) {
    switch (mode) {
        case FullScreenMode::ExclusiveFullScreen: return "exclusive full screen";
        case FullScreenMode::FullScreenWindow: return "full-screen window";
        case FullScreenMode::MaximizedWindow: return "maximized window";
        case FullScreenMode::Windowed: return "windowed";
    }
    return "unknown";
}

std::optional<ScreenSize> ScreenSize::Parse(std::string_view text) {
    auto x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    auto w = WholeNumber(text.substr(0, x));
    auto h = WholeNumber(text.substr(x + 1));
    if (!w || !h || *w < 1 || *h < 1) return std::nullopt;
    return ScreenSize{*w, *h};
}

std::string ScreenSize::ToString() const {
    return std::to_string(width) + "x" + std::to_string(height);
}

int Screen::width() const { return State(app_).current.width; }
int Screen::height() const { return State(app_).current.height; }
FullScreenMode Screen::fullScreenMode() const { return State(app_).mode; }
ScreenSize Screen::nativeSize() const { return State(app_).native; }

bool Screen::SetNativeSize(ScreenSize size) {
    if (size.width < 1 || size.height < 1) return false;
    State(app_).native = size;
    Apply(size, State(app_).mode);
    return true;
}

void Screen::SetResolution(int width, int height, FullScreenMode mode) {
    Apply({std::max(width, 1), std::max(height, 1)}, mode);
}

void Screen::Apply(ScreenSize size, FullScreenMode mode) {
    ScreenState& state = State(app_);
    state.current = size;
    state.mode = mode;
    if (Camera* camera = Camera::main(app_)) camera->SetPixelSize(size.width, size.height);
    app_.trace().Record("screen", size.ToString() + " " + engine::ToString(mode),
                        {{"width", std::to_string(size.width)},
                         {"height", std::to_string(size.height)},
                         {"mode", engine::ToString(mode)}});
}

}  // namespace engine
