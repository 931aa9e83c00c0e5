#include "engine/widgets/slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::SetMinValue(float minValue) {
    if (std::isnan(minValue) || minValue == minValue_) return;
    minValue_ = minValue;
    Set(value_, true);
}

void Slider::SetMaxValue(float maxValue) {
    if (std::isnan(maxValue) || maxValue == maxValue_) return;
    maxValue_ = maxValue;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    if (wholeNumbers == wholeNumbers_) return;
    wholeNumbers_ = wholeNumbers;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    if (minValue_ == maxValue_) return 0.0f;
    return (value_ - minValue_) / (maxValue_ - minValue_);
}

void Slider::SetNormalizedValue(float fraction) {
    if (std::isnan(fraction)) return;
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    SetValue(minValue_ + (maxValue_ - minValue_) * fraction);
}

void Slider::Set(float input, bool notify) {
    if (std::isnan(input)) return;
    float next = ClampValue(input);
    if (next == value_) return;
    value_ = next;
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::ClampValue(float input) const {
    // A range set the wrong way round still holds the value between its two ends.
    float lo = std::min(minValue_, maxValue_);
    float hi = std::max(minValue_, maxValue_);
    float v = std::clamp(input, lo, hi);
    if (wholeNumbers_) v = std::nearbyint(v);
    return v;
}

}  // namespace engine
