/*
 * Maps raw 64-bit draws onto integer and float ranges; every draw advances the one engine, so the
 * order of calls shapes the results.
 */
#include "engine/maths/random.h"

namespace engine {

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, since a span from INT_MIN to INT_MAX overflows int.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely.
    std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw;
    do {
        draw = engine_();
    } while (draw >= limit);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    constexpr std::uint64_t kSteps = (1ull << 24) - 1;
    // The top 24 bits convert to float exactly, so both 0 and 1 can occur.
    float unit = static_cast<float>(engine_() >> 40) / static_cast<float>(kSteps);
    return minInclusive + (maxInclusive - minInclusive) * unit;
}

}  // namespace engine
