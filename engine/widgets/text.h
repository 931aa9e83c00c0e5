#pragma once

#include <string>

#include "engine/maths/color.h"
#include "engine/objects/component.h"

namespace engine {

// An interface text. The same widget serves plain and rich texts: markup such as
// "<color=#F4C145>...</color>" is kept as written, since nothing is laid out headless.
// A change of the text on a live object is written to the trace as kind "text".
class Text final : public Component {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);

    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }

private:
    std::string text_;
    Color color_ = Color::white();
    float fontSize_ = 36.0f;
};

}  // namespace engine
