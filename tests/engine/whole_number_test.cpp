/*
 * Runs a table of doubles through two conversions to whole numbers: one gives no value when the
 * input does not fit, the other settles on the nearest limit. The rows sit around the edges of int
 * and add infinities and NaN.
 */
#include "engine/files/whole_number.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace engine {
namespace {

TEST(WholeNumberTest, ConvertsOnlyWhatFits) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        std::optional<int> asInt;
        int saturated;
    };
    // The fraction is dropped before the range is judged, so 2147483647.9 fits and 2147483648.0
    // does not. NaN has no nearest limit and saturates to 0.
    const Case cases[] = {
        {0.0, 0, 0},
        {2.9, 2, 2},
        {-2.9, -2, -2},
        {2147483647.0, 2147483647, 2147483647},
        {2147483647.9, 2147483647, 2147483647},
        {2147483648.0, std::nullopt, 2147483647},
        {-2147483648.0, -2147483647 - 1, -2147483647 - 1},
        {-2147483649.0, std::nullopt, -2147483647 - 1},
        {1e19, std::nullopt, 2147483647},
        {inf, std::nullopt, 2147483647},
        {-inf, std::nullopt, -2147483647 - 1},
        {nan, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ToWhole<int>(c.value), c.asInt);
        EXPECT_EQ(SaturateToWhole<int>(c.value), c.saturated);
    }
    // The 64-bit top is not a double: 2^63 itself is out of range.
    EXPECT_EQ(ToWhole<std::int64_t>(9223372036854775808.0), std::nullopt);
    // Just below 2^63 doubles lie 1024 apart, so 2^63 - 1024 is the largest one that fits.
    EXPECT_EQ(ToWhole<std::int64_t>(9223372036854774784.0), 9223372036854774784LL);
}

}  // namespace
}  // namespace engine
