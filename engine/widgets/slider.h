#pragma once

#include "engine/objects/component.h"
#include "engine/objects/event.h"

namespace engine {

// An interface slider: a value held within [minValue, maxValue], optionally in whole numbers
// (halves round to the even neighbour, as the engine's rounding does). onValueChanged runs with
// the new value only when a set actually changes the value, including when a change of range
// or of the whole-number switch moves it.
class Slider final : public Component {
public:
    Event<float> onValueChanged;

    float minValue() const { return minValue_; }
    void SetMinValue(float minValue);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float maxValue);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool wholeNumbers);

    float value() const { return value_; }
    // A value that is not a number is ignored.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The value as a fraction of the range (0 when the range is empty).
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    // Whether the player can drag it; code may set the value regardless.
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool IsDraggable() const { return interactable_ && isActiveAndEnabled(); }

private:
    void Set(float input, bool notify);
    float ClampValue(float input) const;

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    bool interactable_ = true;
};

}  // namespace engine
