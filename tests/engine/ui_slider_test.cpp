/*
 * Drives one slider through its setters and checks both the value it ends with and the exact list
 * of values it announces. The fixture registers a listener that appends each announced value to a
 * list. Tests set up a range through a helper that empties this list afterwards, so what they
 * compare comes only from their own calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/objects/application.h"
#include "engine/widgets/slider.h"

namespace engine {
namespace {

struct UiSliderTest : ::testing::Test {
    Application app;
    // Members are initialised in the order they are declared, so the application must stand above
    // the slider that is created from it.
    Slider& slider = app.CreateGameObject("Slider").AddComponent<Slider>();
    std::vector<float> heard;

    void SetUp() override {
        slider.onValueChanged.AddListener(slider, [this](float v) { heard.push_back(v); });
    }
    // Each of the three setters can move the current value and so notify; clearing the list last
    // drops that noise.
    void Range(float lo, float hi, bool whole) {
        slider.SetMinValue(lo);
        slider.SetMaxValue(hi);
        slider.SetWholeNumbers(whole);
        heard.clear();
    }
};

struct ClampCase {
    float lo, hi;
    bool whole;
    float input, expected;
};

TEST_F(UiSliderTest, HoldsValuesWithinTheRangeAndRoundsWholeNumbers) {
    // In the reversed rows the ends count by size: 5..1 keeps 3 and cuts 9 down to 5, the larger
    // end.
    const ClampCase cases[] = {
        {0, 10, false, 12.0f, 10.0f},  {0, 10, false, -3.0f, 0.0f},
        {0, 10, false, 4.25f, 4.25f},  {0, 100, true, 62.6f, 63.0f},
        {0, 100, true, 62.4f, 62.0f},  {0, 100, true, 2.5f, 2.0f},  // halves go to even
        {0, 100, true, 3.5f, 4.0f},    {0, 100, true, 140.7f, 100.0f},
        {10, 100, true, -1e9f, 10.0f}, {0, 1, false, std::numeric_limits<float>::infinity(), 1.0f},
        {5, 1, false, 3.0f, 3.0f},     {5, 1, false, 9.0f, 5.0f},  // reversed range
    };
    for (const auto& c : cases) {
        Range(c.lo, c.hi, c.whole);
        // For 0..10 this starts at 5.123, so a setter that did nothing could not pass by luck.
        slider.SetValueWithoutNotify((c.lo + c.hi) / 2 + 0.123f);  // start away from the answer
        slider.SetValue(c.input);
        EXPECT_FLOAT_EQ(slider.value(), c.expected)
            << "range " << c.lo << ".." << c.hi << (c.whole ? " whole" : "") << " input "
            << c.input;
    }
}

TEST_F(UiSliderTest, NotifiesOnlyWhenTheValueChanges) {
    Range(0, 10, false);
    slider.SetValue(5);
    slider.SetValue(5);
    slider.SetValue(20);  // clamps to 10: a change
    slider.SetValue(30);  // clamps to 10 again: none
    EXPECT_EQ(heard, (std::vector<float>{5, 10}));

    // The helper empties the list again, so the 5 and 10 from above are not expected below.
    Range(0, 100, true);
    slider.SetValue(40.2f);
    slider.SetValue(39.8f);  // both round to 40
    EXPECT_EQ(heard, (std::vector<float>{40}));
}

TEST_F(UiSliderTest, SetValueWithoutNotifyChangesTheValueSilently) {
    Range(0, 10, false);
    slider.SetValueWithoutNotify(15);
    EXPECT_FLOAT_EQ(slider.value(), 10);
    EXPECT_TRUE(heard.empty());
    slider.SetValue(10);  // no change from the silent value
    EXPECT_TRUE(heard.empty());
}

TEST_F(UiSliderTest, ARangeOrRoundingChangeThatMovesTheValueNotifies) {
    Range(0, 100, false);
    slider.SetValue(70.4f);
    heard.clear();
    slider.SetMaxValue(80);  // value stays
    EXPECT_TRUE(heard.empty());
    // The value is 70.4, so it is pulled down to 50 and announced. The silent 30.6 then rounds to
    // 31, and the new minimum lifts that to 40, which gives the three values expected.
    slider.SetMaxValue(50);
    slider.SetValueWithoutNotify(30.6f);
    slider.SetWholeNumbers(true);
    slider.SetMinValue(40);
    slider.SetWholeNumbers(false);  // 40 stays 40
    EXPECT_EQ(heard, (std::vector<float>{50, 31, 40}));
}

TEST_F(UiSliderTest, IgnoresNotANumber) {
    Range(0, 10, false);
    slider.SetValue(3);
    heard.clear();
    // NaN is unequal even to itself, so a plain "has it changed" test would report a change each
    // time.
    slider.SetValue(std::nanf(""));
    slider.SetNormalizedValue(std::nanf(""));
    slider.SetMaxValue(std::nanf(""));
    EXPECT_FLOAT_EQ(slider.value(), 3);
    EXPECT_FLOAT_EQ(slider.maxValue(), 10);
    EXPECT_TRUE(heard.empty());
}

TEST_F(UiSliderTest, NormalizedValueFollowsTheRange) {
    Range(20, 120, false);
    slider.SetNormalizedValue(0.25f);
    // 20 + 0.25 * (120 - 20) = 45.
    EXPECT_FLOAT_EQ(slider.value(), 45);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.25f);
    slider.SetMaxValue(20);  // an empty range reads as 0 rather than dividing by zero
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.0f);
}

}  // namespace
}  // namespace engine
