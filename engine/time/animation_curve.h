#pragma once

#include <vector>

namespace engine {

// One key of a curve: a value at a time, with the slopes (value per unit of time) arriving at
// and leaving the key. An infinite tangent makes the segment hold the left key's value (a step).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// A curve of keys evaluated with cubic Hermite segments, so authored tangents shape it: between
// two keys the curve runs from the left key's value with its out tangent to the right key's value
// with its in tangent. Before the first key and after the last it holds their values (clamped).
// An empty curve is 0 everywhere. Keys are kept sorted by time.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line between two points (one key when the times are equal).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Eases in and out between two points: flat tangents at both ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd,
                                    float valueEnd);
    // One value between two times.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;

    // Adds a key in time order and returns its index; a key at a time already taken is refused
    // (-1), since two values at one time would leave the curve undefined there.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }
    void RemoveKey(int index);
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
