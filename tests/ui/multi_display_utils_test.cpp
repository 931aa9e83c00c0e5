/*
 * Drives display lists of one to three entries through IsMultiDisplay, then checks the rules of
 * the Displays object that holds those entries. Both tests attach Displays to a fresh application,
 * which is all IsMultiDisplay is given.
 */
#include "ui/multi_display_utils.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/objects/application.h"
#include "engine/widgets/display.h"

namespace wendrimar {
namespace {

TEST(MultiDisplayUtilsTest, CountsOnlyTheDisplaysAfterTheFirstThatAreOn) {
    struct Case {
        std::vector<bool> active;  // one entry a display
        bool multi;
    };
    const Case cases[] = {
        {{true}, false},
        {{false}, false},  // one display, whatever its flag
        {{true, false}, false},
        {{true, true}, true},
        {{false, true}, true},
        {{true, false, false}, false},
        {{true, false, true}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.active.size() << " displays");
        engine::Application app;
        engine::Displays displays(app);
        // The count has to come first, because SetActive refuses an index that is not attached
        // yet, as the next test shows. With {false, true} the answer is true: the second entry
        // decides, and the first one's flag plays no part.
        displays.SetCount(c.active.size());
        for (std::size_t i = 0; i < c.active.size(); ++i) displays.SetActive(i, c.active[i]);
        EXPECT_EQ(MultiDisplayUtils::IsMultiDisplay(app), c.multi);
    }
}

TEST(MultiDisplayUtilsTest, ADeviceStartsWithItsOwnDisplayOnAndNeverLosesIt) {
    engine::Application app;
    engine::Displays displays(app);
    EXPECT_EQ(displays.count(), 1u);
    EXPECT_TRUE(displays.active(0));
    EXPECT_FALSE(displays.active(1));
    EXPECT_FALSE(displays.SetActive(1, true));
    displays.SetCount(3);
    EXPECT_FALSE(displays.active(2));  // attached displays start off
    displays.SetCount(0);
    EXPECT_EQ(displays.count(), 1u);
    EXPECT_TRUE(displays.active(0));
}

}  // namespace
}  // namespace wendrimar
