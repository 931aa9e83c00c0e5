/*
 * Pins down how numbers become text and text becomes numbers: halves in whole-number output,
 * floats that must survive a round trip bit for bit, and strings the parser must turn away. The
 * tests need no fixture, but the round-trip test switches the process-wide locale and has to put
 * it back for whatever runs after it.
 */
#include "engine/files/number_format.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// 2.5 must give "3", where rounding halves to even would give "2". A value that rounds to zero
// loses its sign, so -0.4 and -0.0 both print "0".
TEST(NumberFormatTest, WholeFormatRoundsHalvesAwayFromZero) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {62.4, "62"},
        {62.5, "63"},
        {63.5, "64"},
        {0.5, "1"},
        {-0.5, "-1"},
        {1.49999, "1"},
        {75, "75"},
        {85, "85"},
        {-62.5, "-63"},
        {-62.4, "-62"},
        {2.5, "3"},
        {0.0, "0"},
        {-0.0, "0"},
        {-0.4, "0"},
        {1e15, "1000000000000000"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatWhole(c.value), c.text) << c.value;
}

TEST(NumberFormatTest, FloatTextRoundTripsWhateverTheLocale) {
    // A locale with a decimal comma, where one exists on this machine, must change nothing.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // The next setlocale call may overwrite the buffer behind this pointer, so the name is copied
    // before the switch.
    std::string saved = previous ? previous : "C";
    // If the locale is not installed, this returns null and changes nothing; the loop then runs
    // under the locale already in force.
    std::setlocale(LC_ALL, "de_DE.UTF-8");

    const float values[] = {0.1f, 1e-7f, 3.4028235e38f, 16.666666f, -0.75f, 0.0f, 100.0f};
    for (float value : values) {
        std::string text = FormatFloat(value);
        EXPECT_EQ(text.find(','), std::string::npos) << text;
        float back = -1.0f;
        ASSERT_TRUE(ParseFloat(text, back)) << text;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(value)) << text;
    }
    EXPECT_EQ(FormatFloat(0.1f), "0.1");
    EXPECT_EQ(FormatFloat(16.666666f), "16.666666");

    std::setlocale(LC_ALL, saved.c_str());
}

TEST(NumberFormatTest, ParseFloatAcceptsWholeNumbersOnly) {
    const struct {
        const char* text;
        bool ok;
        // Compared only where ok is true.
        float value;
    } cases[] = {
        {"0.5", true, 0.5f},    {" 75 ", true, 75.0f}, {"+2", true, 2.0f}, {"-0", true, -0.0f},
        {"1e3", true, 1000.0f}, {"", false, 0},        {"  ", false, 0},   {"0,5", false, 0},
        {"1.5x", false, 0},     {"+-1", false, 0},     {"1e39", false, 0}, {"abc", false, 0},
        // Not finite: a stored "NaN" sensitivity once turned the player's rotation into NaN.
        {"NaN", false, 0},      {"nan", false, 0},     {"-nan", false, 0}, {"nan(123)", false, 0},
        {"inf", false, 0},      {"-inf", false, 0},    {"Infinity", false, 0},
        {"+infinity", false, 0},
    };
    for (const auto& c : cases) {
        // 42 is a marker: a refused text must leave the caller's variable as it was.
        float out = 42.0f;
        EXPECT_EQ(ParseFloat(c.text, out), c.ok) << c.text;
        // Comparing bits tells -0.0f from 0.0f, which == treats as equal, so "-0" has to keep its
        // sign.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(out),
                  std::bit_cast<std::uint32_t>(c.ok ? c.value : 42.0f))
            << c.text;
    }
}

}  // namespace
}  // namespace engine
