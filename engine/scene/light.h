#pragma once

#include "engine/maths/color.h"
#include "engine/objects/component.h"

namespace engine {

// A light in a room. Nothing is lit headless; a light is on while the component is enabled on an
// active object. Switching the component itself on or off (SetEnabled) on a live, active object
// is written to the trace as kind "light" (`off Room_4/Lamp_1`); a light that goes dark or comes
// back because its whole room is switched off or on is not, since the room's own show and hide
// already say so.
class Light : public Component {
public:
    float intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity; }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Record(bool on);

    float intensity_ = 1.0f;
    Color color_ = Color::white();
    // The component was switched off while its object was active: the next enable, whenever it
    // comes, is the light being switched back on.
    bool switchedOff_ = false;
};

}  // namespace engine
