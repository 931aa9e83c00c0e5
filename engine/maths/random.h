#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one seedable generator of an application. Its distributions are our own so that a seed
// gives the same numbers with any standard library.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : engine_(seed) {}
    void Seed(std::uint64_t seed) { engine_.seed(seed); }

    // [minInclusive, maxExclusive); a range with nothing in it gives its minimum.
    int Range(int minInclusive, int maxExclusive);
    // [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937_64 engine_;
};

}  // namespace engine
