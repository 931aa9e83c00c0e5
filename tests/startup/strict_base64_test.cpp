/*
 * Pins the base64 encoder and decoder against each other and against fixed texts. Encode takes
 * bytes and gives text, while Decode gives an optional, which is empty when the text is refused.
 * Good input is checked in both directions, and bad input must give the empty optional and not a
 * partial result.
 */
#include "startup/strict_base64.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace wendrimar {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(StrictBase64Test, EncodesAndDecodesTheStandardVectors) {
    // The test vectors of RFC 4648, section 10.
    const std::vector<std::pair<std::string, std::string>> vectors = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        SCOPED_TRACE(plain);
        EXPECT_EQ(StrictBase64::Encode(Bytes(plain)), encoded);
        EXPECT_EQ(StrictBase64::Decode(encoded), Bytes(plain));
    }
}

TEST(StrictBase64Test, RoundTripsEveryByteValue) {
    // All 256 values occur once, from 255 down to 0. As 256 leaves a remainder of 1 when divided
    // by 3, the text also ends in a padded group.
    std::vector<std::uint8_t> all(256);
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<std::uint8_t>(255 - i);
    EXPECT_EQ(StrictBase64::Decode(StrictBase64::Encode(all)), all);
}

TEST(StrictBase64Test, RejectsAnythingButTheCanonicalText) {
    // In "Zh==" the 'h' is 33, binary 100001: its top two bits finish the byte 'f', and the low
    // four should be zero but hold 0001.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"length not a multiple of 4", "Zg="},
        {"padding missing", "Zg"},
        {"trailing newline", "Zm9v\n"},
        {"newline in a group", "Zm9\nZm9v"},
        {"space", "Zm 9"},
        {"url-safe '-'", "Zm-v"},
        {"url-safe '_'", "Zm_v"},
        {"byte outside ASCII", "Zm9\xC3"},
        {"three '='", "Z==="},
        {"only padding", "===="},
        {"'=' before the end", "Zg=a"},
        {"'=' in an earlier group", "Zg==Zm9v"},
        {"unused bits set after one byte", "Zh=="},
        {"unused bits set after two bytes", "Zm9="},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(StrictBase64::Decode(text), std::nullopt);
    }
}

}  // namespace
}  // namespace wendrimar
