/*
 * Checks how cipher settings take a key and an IV given as hex text. WithHexOverrides is called on
 * default settings and its result compared field by field, with a null pointer standing for "not
 * given". Hex that is malformed or of the wrong length must throw std::invalid_argument with a
 * message that names the variable at fault but does not repeat its value.
 */
#include "startup/text_cipher_settings.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace wendrimar {
namespace {

constexpr const char* kOtherKeyHex =
    "00112233445566778899AABBCCDDEEFF00112233445566778899aabbccddeeff";
constexpr const char* kOtherIvHex = "0f0e0d0c0b0a09080706050403020100";

TEST(TextCipherSettingsTest, HexOverridesReplaceOnlyWhatIsGiven) {
    const TextCipherSettings defaults;
    EXPECT_EQ(defaults.WithHexOverrides(nullptr, nullptr), defaults);

    const TextCipherSettings keyOnly = defaults.WithHexOverrides(kOtherKeyHex, nullptr);
    // Byte 10 comes from the upper-case "AA" and byte 31 from the closing lower-case "ff", so both
    // cases of hex digit must be read.
    EXPECT_EQ(keyOnly.aesKey[10], 0xAA);
    EXPECT_EQ(keyOnly.aesKey[31], 0xFF);
    EXPECT_EQ(keyOnly.aesIv, defaults.aesIv);

    const TextCipherSettings ivOnly = defaults.WithHexOverrides(nullptr, kOtherIvHex);
    EXPECT_EQ(ivOnly.aesKey, defaults.aesKey);
    EXPECT_EQ(ivOnly.aesIv[0], 0x0F);
    EXPECT_EQ(ivOnly.aesIv[15], 0x00);
}

TEST(TextCipherSettingsTest, RejectsHexThatIsNotExactlyTheRightSize) {
    struct Case {
        const char* name;
        std::string hex;
        bool isKey;  // given as the key, else as the IV
    };
    const std::string key(kOtherKeyHex);
    const std::string iv(kOtherIvHex);
    // The prefix, newline, space and non-hex cases swap characters without changing the length of
    // 64, so a length check alone would let them through.
    const std::vector<Case> cases = {
        {"empty key", "", true},
        {"key one digit short", key.substr(1), true},
        {"key one digit long", key + "0", true},
        {"key with 0x", "0x" + key.substr(2), true},
        {"key with a trailing newline", key.substr(1) + "\n", true},
        {"key with a space", key.substr(0, 31) + " " + key.substr(32), true},
        {"key with a non-hex letter", "g" + key.substr(1), true},
        {"IV given the key's length", key, false},
        {"IV one digit short", iv.substr(1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const char* variable =
            c.isKey ? TextCipherSettings::kKeyVariable : TextCipherSettings::kIvVariable;
        try {
            const char* hex = c.hex.c_str();
            // The empty key arrives as a non-null pointer to "", so it counts as given and must be
            // refused, unlike the null pointer that keeps the default.
            const TextCipherSettings settings = TextCipherSettings{}.WithHexOverrides(
                c.isKey ? hex : nullptr, c.isKey ? nullptr : hex);
            ADD_FAILURE() << "accepted, key starting with " << int{settings.aesKey[0]};
        } catch (const std::invalid_argument& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(variable), std::string::npos) << message;
            // The value may be a real key: it must never be echoed back.
            if (c.hex.size() > 10) {
                // Looks for eight digits from inside the value, such as "11223344" for the full
                // key, so that a partly quoted value is caught too. The size check above skips the
                // empty key.
                EXPECT_EQ(message.find(c.hex.substr(2, 8)), std::string::npos) << message;
            }
        }
    }
}

}  // namespace
}  // namespace wendrimar
