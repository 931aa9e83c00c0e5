/*
 * Checks the JSON layer in both directions: DumpJson turns a Json value into text, ParseJson turns
 * text into a result holding a value or an error, and ReadMember copies one member into a typed
 * variable. Failure is reported through return values, so the tests look at a result before they
 * use its value. A read that fails must leave the caller's variable as it was, which lets callers
 * set defaults first and read over them.
 */
#include "engine/files/json.h"

#include <gtest/gtest.h>

#include <bit>

namespace engine {
namespace {

TEST(JsonTest, FloatsAreWrittenShortAndReadBackBitExact) {
    // The text is short but still gives the same float back: 0.1f is written as 0.1 and not with
    // the digits it has as a double, 0.10000000149011612. A whole number keeps its decimal point,
    // so 1.0f gives 1.0 and not 1.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.1f, "0.1"},
        {1e-7f, "1e-07"},
        {3.4028235e38f, "3.4028235e+38"},
        {16.666666f, "16.666666"},
        {-2.5f, "-2.5"},
        {1.0f, "1.0"},
    };
    for (const auto& c : cases) {
        Json j = {{"v", c.value}};
        std::string text = DumpJson(j);
        EXPECT_EQ(text, std::string("{\"v\":") + c.text + "}");
        JsonParseResult parsed = ParseJson(text);
        ASSERT_TRUE(parsed) << parsed.error;
        float back = 0.0f;
        ASSERT_TRUE(ReadMember(*parsed.value, "v", back));
        // Compared as bits, since == would let 0.0 pass for -0.0.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(c.value))
            << c.text;
    }
}

TEST(JsonTest, MembersKeepTheirOrderAndPrettyIndentsFourSpaces) {
    Json j;
    j["zeta"] = 1;
    j["alpha"] = Json::array({true, "x"});
    j["mid"] = Json::object();
    EXPECT_EQ(DumpJson(j), R"({"zeta":1,"alpha":[true,"x"],"mid":{}})");
    EXPECT_EQ(DumpJson(j, true),
              "{\n    \"zeta\": 1,\n    \"alpha\": [\n        true,\n        \"x\"\n    ],\n"
              "    \"mid\": {}\n}");
    JsonParseResult parsed = ParseJson(R"({"b":1,"a":2,"c":3})");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(DumpJson(*parsed.value), R"({"b":1,"a":2,"c":3})");
}

TEST(JsonTest, DamagedTextGivesAnErrorNotAnException) {
    // The length 7 keeps the NUL byte inside its string; built from the bare literal, that string
    // would end after the colon.
    const std::string damaged[] = {"",
                                   "{",
                                   R"({"a":})",
                                   R"({"a":1,})",
                                   "[1,2",
                                   "nul",
                                   std::string("{\"a\":\0}", 7),
                                   "{\"a\":1} trailing"};
    for (const std::string& text : damaged) {
        JsonParseResult parsed = ParseJson(text);
        EXPECT_FALSE(parsed) << text;
        EXPECT_FALSE(parsed.error.empty()) << text;
    }
}

TEST(JsonTest, InvalidUtf8IsWrittenWithReplacementCharacters) {
    // The byte 0xFF cannot occur in UTF-8, so it comes out as the three bytes of U+FFFD. The
    // literals are split because a hex escape would otherwise take the b as another digit.
    EXPECT_EQ(DumpJson(Json("a\xff"
                            "b")),
              "\"a\xEF\xBF\xBD"
              "b\"");
}

enum class Difficulty { Easy = 0, Hard = 2 };

TEST(JsonTest, ReadMemberKeepsDefaultsForMissingOrMistypedMembers) {
    JsonParseResult parsed = ParseJson(R"({
        "coins": 12, "big": 5000000000, "negative": -3, "speed": 1.5, "whole": 2,
        "name": "Ada", "alive": true, "rooms": [1, 2, 3], "mixed": [1, "two"],
        "difficulty": 2, "unknown": {"deep": [null]}
    })");
    ASSERT_TRUE(parsed) << parsed.error;
    const Json& j = *parsed.value;

    // The starting values differ from what the text holds, so a read that wrongly writes, or
    // wrongly does nothing, shows in the checks below.
    int coins = -1, big = -1, from_text = -1, missing = -1;
    unsigned negative = 7;
    float speed = 0.0f, whole = 0.0f, from_bool = 9.0f;
    std::string name = "default", from_number = "default";
    bool alive = false;
    std::vector<int> rooms, mixed = {9};
    Difficulty difficulty = Difficulty::Easy;
    Json unknown;

    EXPECT_TRUE(ReadMember(j, "coins", coins));
    EXPECT_FALSE(ReadMember(j, "big", big));  // does not fit an int
    EXPECT_FALSE(ReadMember(j, "name", from_text));
    EXPECT_FALSE(ReadMember(j, "absent", missing));
    EXPECT_FALSE(ReadMember(j, "negative", negative));
    EXPECT_TRUE(ReadMember(j, "speed", speed));
    EXPECT_TRUE(ReadMember(j, "whole", whole));
    EXPECT_FALSE(ReadMember(j, "alive", from_bool));
    EXPECT_TRUE(ReadMember(j, "name", name));
    EXPECT_FALSE(ReadMember(j, "coins", from_number));
    EXPECT_TRUE(ReadMember(j, "alive", alive));
    EXPECT_TRUE(ReadMember(j, "rooms", rooms));
    EXPECT_FALSE(ReadMember(j, "mixed", mixed));  // a list is read whole or not at all
    EXPECT_TRUE(ReadMember(j, "difficulty", difficulty));
    EXPECT_TRUE(ReadMember(j, "unknown", unknown));
    EXPECT_FALSE(ReadMember(Json::array({1}), "coins", coins));  // not an object

    EXPECT_EQ(coins, 12);
    EXPECT_EQ(big, -1);
    EXPECT_EQ(from_text, -1);
    EXPECT_EQ(missing, -1);
    EXPECT_EQ(negative, 7u);
    EXPECT_EQ(speed, 1.5f);
    EXPECT_EQ(whole, 2.0f);
    EXPECT_EQ(from_bool, 9.0f);
    EXPECT_EQ(name, "Ada");
    EXPECT_EQ(from_number, "default");
    EXPECT_TRUE(alive);
    EXPECT_EQ(rooms, (std::vector<int>{1, 2, 3}));
    // The 1 before the bad element could be read, yet the old list {9} stays instead of turning
    // into {1}.
    EXPECT_EQ(mixed, std::vector<int>{9});
    EXPECT_EQ(difficulty, Difficulty::Hard);
    EXPECT_EQ(DumpJson(unknown), R"({"deep":[null]})");
}

}  // namespace
}  // namespace engine
