#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

namespace engine {

// Whole numbers made from floating-point values that may come from outside (a script, a file,
// the command line). C++ leaves a conversion whose value does not fit the target undefined, so
// these ask first.

// The value truncated toward zero, or nullopt when it is not a number or does not fit `Int`.
template <class Int>
std::optional<Int> ToWhole(double value) {
    static_assert(std::is_integral_v<Int>);
    if (!std::isfinite(value)) return std::nullopt;
    const double truncated = std::trunc(value);
    // The limits as doubles: the top one rounds up to a power of two for 64-bit types, so the
    // comparison against it must be strict.
    constexpr double lowest = static_cast<double>(std::numeric_limits<Int>::lowest());
    constexpr double top = static_cast<double>(std::numeric_limits<Int>::max()) + 1.0;
    if (truncated < lowest || truncated >= top) return std::nullopt;
    return static_cast<Int>(truncated);
}

// The value truncated toward zero and held within `Int`'s range; not-a-number gives 0.
template <class Int>
Int SaturateToWhole(double value) {
    if (std::isnan(value)) return 0;
    if (std::optional<Int> whole = ToWhole<Int>(value)) return *whole;
    return value < 0 ? std::numeric_limits<Int>::lowest() : std::numeric_limits<Int>::max();
}

}  // namespace engine
