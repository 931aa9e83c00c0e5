/*
 * Finds the application's live tip panel through the engine's generic instance lookup.
 */
#include "interaction/tip_panel.h"

#include "engine/objects/single_instance.h"

namespace wendrimar {

TipPanel* TipPanel::Instance(engine::Application& app) {
    return engine::LiveInstance<TipPanel>(app);
}

}  // namespace wendrimar
