/*
 * Turns real changes of the highlight flag into trace records.
 */
#include "engine/scene/highlight_effect.h"

#include <string>

#include "engine/objects/application.h"

namespace engine {

void HighlightEffect::SetHighlighted(bool highlighted) {
    if (highlighted == highlighted_) return;
    // Stored before the live check, so a change on an object that is not live is kept, untraced.
    highlighted_ = highlighted;
    const GameObject& go = gameObject();
    if (!go.IsLive() || go.IsDestroying()) return;
    std::string path = go.Path();
    const char* state = highlighted ? "on" : "off";
    App().trace().Record("highlight", std::string(state) + " " + path,
                         {{"object", path}, {"state", state}});
}

}  // namespace engine
