#pragma once

#include <initializer_list>

namespace engine {

// A set of the 32 object layers, one bit each, so a mask is one int that scenes store as a number.
struct LayerMask {
    int value = 0;

    static constexpr LayerMask Everything() { return {-1}; }
    static constexpr LayerMask Nothing() { return {0}; }
    static constexpr LayerMask FromLayers(std::initializer_list<int> layers) {
        unsigned bits = 0;
        for (int layer : layers)
            if (layer >= 0 && layer < 32) bits |= 1u << layer;
        return {static_cast<int>(bits)};
    }

    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && ((static_cast<unsigned>(value) >> layer) & 1u) != 0;
    }
    constexpr LayerMask operator|(LayerMask other) const { return {value | other.value}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

// Layer 2 is the one ray casts skip unless asked for it by mask.
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr LayerMask kDefaultRaycastLayers{~(1 << kIgnoreRaycastLayer)};

}  // namespace engine
