/*
 * Tells whether any display beyond the first is active.
 */
#include "ui/multi_display_utils.h"

#include "engine/widgets/display.h"

namespace wendrimar {

bool MultiDisplayUtils::IsMultiDisplay(engine::Application& app) {
    const engine::Displays displays(app);
    if (displays.count() == 1) return false;
    // With no displays at all, the loop is skipped and the answer is false.
    for (std::size_t i = 1; i < displays.count(); ++i)
        if (displays.active(i)) return true;
    return false;
}

}  // namespace wendrimar
