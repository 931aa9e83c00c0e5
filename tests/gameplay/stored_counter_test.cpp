#include "shared/stored_counter.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "engine/diagnostics/log.h"
#include "engine/files/memory_preferences.h"

namespace wendrimar {
namespace {

// The preferences are outside input: what the game never writes reads as the default, and sums
// stop at the ends of the range instead of wrapping round.
TEST(StoredCounterTest, OutOfRangeReadsAsTheDefaultAndSumsStopAtTheEnds) {
    struct Case {
        const char* name;
        std::optional<int> stored;  // none: the key is missing
        int min;
        int max;
        int reads;
        int add;
        int sum;
    };
    const Case cases[] = {
        {"missing", std::nullopt, 0, INT_MAX, 0, 1, 1},
        {"in range", 41, 0, INT_MAX, 41, 1, 42},
        {"at the int limit", INT_MAX - 3, 0, INT_MAX, INT_MAX - 3, 25, INT_MAX},
        {"below the range", -5, 0, INT_MAX, 0, 25, 25},
        {"past a room count", INT_MAX, 0, 100, 0, 1, 1},
        {"the last room", 100, 0, 100, 100, 1, 100},
        {"taken below the floor", 3, 0, INT_MAX, 3, -10, 0},
        {"the lowest int", INT_MIN, INT_MIN, INT_MAX, INT_MIN, -1, INT_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Log log;
        engine::MemoryPreferences prefs(log);
        if (c.stored) prefs.SetInt("count", *c.stored);
        StoredCounter counter(prefs, "count", c.min, c.max);
        EXPECT_EQ(counter.Get(), c.reads);
        EXPECT_EQ(counter.Add(c.add), c.sum);
        EXPECT_EQ(prefs.GetInt("count"), c.sum);
    }
}

}  // namespace
}  // namespace wendrimar
