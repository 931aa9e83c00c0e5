#include "engine/widgets/display.h"

#include <algorithm>
#include <vector>

#include "engine/objects/application.h"
#include "engine/objects/context.h"

namespace engine {

namespace {

struct DisplayState {
    std::vector<bool> active{true};
};

DisplayState& State(Application& app) {
    return app.context().Get<DisplayState>();
}

}  // namespace

std::size_t Displays::count() const {
    return State(app_).active.size();
}

bool Displays::active(std::size_t index) const {
    const auto& displays = State(app_).active;
    return index < displays.size() && displays[index];
}

void Displays::SetCount(std::size_t total) {
    State(app_).active.resize(std::max<std::size_t>(total, 1), false);
}

bool Displays::SetActive(std::size_t index, bool active) {
    auto& displays = State(app_).active;
    if (index >= displays.size()) return false;
    displays[index] = active;
    return true;
}

}  // namespace engine
