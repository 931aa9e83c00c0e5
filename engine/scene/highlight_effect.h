#pragma once

#include "engine/maths/color.h"
#include "engine/objects/component.h"

namespace engine {

// The outline drawn around an object while it is highlighted (the player looks at a shelf or a
// pick-up). Headless there is nothing to draw: the state is kept, and a change on a live object
// is written to the trace as kind "highlight" (`on Shelf_3/Drawer`, `off Shelf_3/Drawer`).
class HighlightEffect : public Component {
public:
    bool highlighted() const { return highlighted_; }
    void SetHighlighted(bool highlighted);

    Color outlineColor() const { return outlineColor_; }
    void SetOutlineColor(Color color) { outlineColor_ = color; }

private:
    bool highlighted_ = false;
    Color outlineColor_ = Color::white();
};

}  // namespace engine
