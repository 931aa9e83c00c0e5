#include "startup/text_decryptor.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "startup/text_encryptor.h"

namespace wendrimar {
namespace {

struct KnownAnswer {
    std::string plain;
    std::string enciphered;
};

// Made with the OpenSSL command line and the game's default key and IV, K and IV below:
//   printf '%s' "$plain" | openssl enc -aes-256-cbc -K "$K" -iv "$IV" -base64 -A
//   K=109f1b1157c31ef1e8cedd0ada5bc92a766ffa332e66dfa284e294580124ce23
//   IV=40925779319d2eace10c747426500300
// The lengths sit on both sides of the 16-byte block edges, where padding goes wrong first.
const std::vector<KnownAnswer> kKnownAnswers = {
    {"", "CzUTOms+O6/YDdIY5Yizmw=="},
    {"Room fifteen...", "JsItwcD3nZnCaxjR5c24/g=="},
    {"Room sixteen....", "J7dXxcsxS5tI4ArGB39386siYdlyiPkr5XjRghJXzU4="},
    {"Room seventeen...", "OZUpqia/o26wMm91fpIoBKHPivfBsHevHh/OLw06X2c="},
    {"Room thirty-one, the library...", "61uJEMzRn9JZNqLcQGCGJNco5eYTPfJqT7JVP7rPot4="},
    {"Room thirty-two, the library....",
     "vXCDhy6MZPOtY4sCQRY89x93t11yB52VP24R86QdT6acTJCtXjK+eFkpZd26653Q"},
    {"Schlüssel für Zimmer 37 — ключ 🔑 鍵",
     "DbQZGTHNhFWuf+7wTuKJCWPBOm/IpQk/namDO+WAksyWK9EKkXWvx+07KWVqAKXz"},
};

TEST(TextDecryptorTest, AgreesWithTheOpensslCommandLineBothWays) {
    const TextEncryptor encryptor;
    const TextDecryptor decryptor;
    for (const KnownAnswer& answer : kKnownAnswers) {
        SCOPED_TRACE(answer.plain);
        EXPECT_EQ(encryptor.EncryptText(answer.plain), answer.enciphered);
        EXPECT_EQ(decryptor.DecryptText(answer.enciphered), answer.plain);
    }
}

TEST(TextDecryptorTest, UsesTheKeyAndIvOfItsSettings) {
    const TextCipherSettings other = TextCipherSettings{}.WithHexOverrides(
        "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff",
        "0f0e0d0c0b0a09080706050403020100");
    const std::string enciphered = TextEncryptor(other).EncryptText("Room sixteen....");
    EXPECT_NE(enciphered, "J7dXxcsxS5tI4ArGB39386siYdlyiPkr5XjRghJXzU4=");
    EXPECT_EQ(TextDecryptor(other).DecryptText(enciphered), "Room sixteen....");
}

struct FailureCase {
    const char* name;
    std::string enciphered;
    const char* reasonFragment;
    TextCipherSettings settings = {};
};

TextCipherSettings WithWrongKey() {
    TextCipherSettings settings;
    settings.aesKey[0] ^= 0x01;
    return settings;
}

TEST(TextDecryptorTest, RejectsDamagedTextsAndWrongKeys) {
    const std::vector<FailureCase> cases = {
        {"empty text", "", "no cipher block"},
        {"one '=' missing", "CzUTOms+O6/YDdIY5Yizmw=", "not valid base64"},
        {"both '=' missing", "CzUTOms+O6/YDdIY5Yizmw", "not valid base64"},
        {"'=' missing after two blocks", "J7dXxcsxS5tI4ArGB39386siYdlyiPkr5XjRghJXzU4",
         "not valid base64"},
        {"foreign character (url-safe alphabet)", "CzUTOms-O6/YDdIY5Yizmw==", "not valid base64"},
        {"short block (15 bytes)", "CzUTOms+O6/YDdIY5Yiz", "whole number of 16-byte"},
        {"block and a half (24 bytes)", "vXCDhy6MZPOtY4sCQRY89x93t11yB52V",
         "whole number of 16-byte"},
        // printf '\0%.0s' {1..16} | openssl enc ... -nopad: deciphers to a last byte of 0.
        {"bad padding", "hP1gGGqm4zdkJHcMGbLaeA==", "bad padding"},
        {"wrong key", "J7dXxcsxS5tI4ArGB39386siYdlyiPkr5XjRghJXzU4=", "bad padding",
         WithWrongKey()},
        // printf '\xff\xfeRoom' | openssl enc ...: good padding, but no text the game wrote.
        {"not UTF-8 inside", "4HQ4U5hX9Bl6ZxEU8LDk5g==", "UTF-8"},
    };
    for (const FailureCase& failure : cases) {
        SCOPED_TRACE(failure.name);
        const TextDecryptor decryptor(failure.settings);
        try {
            const std::string plain = decryptor.DecryptText(failure.enciphered);
            ADD_FAILURE() << "deciphered to " << plain.size() << " bytes";
        } catch (const TextCipherError& error) {
            EXPECT_NE(std::string(error.what()).find(failure.reasonFragment), std::string::npos)
                << error.what();
        }
    }
}

// One decryptor shared by two threads, one of them also failing on every other call: no state
// (OpenSSL's error queue included) may leak from one call into another.
TEST(TextDecryptorTest, ServesTwoThreadsAtOnce) {
    const TextDecryptor decryptor;
    constexpr int kCalls = 300;
    int wrongInFirst = 0;
    int wrongInSecond = 0;
    std::thread first([&] {
        for (int i = 0; i < kCalls; ++i) {
            const KnownAnswer& answer = kKnownAnswers[i % kKnownAnswers.size()];
            if (decryptor.DecryptText(answer.enciphered) != answer.plain) ++wrongInFirst;
        }
    });
    std::thread second([&] {
        for (int i = 0; i < kCalls; ++i) {
            if (i % 2 == 0) {
                try {
                    (void)decryptor.DecryptText("hP1gGGqm4zdkJHcMGbLaeA==");
                    ++wrongInSecond;
                } catch (const TextCipherError&) {
                }
            } else if (decryptor.DecryptText(kKnownAnswers.back().enciphered) !=
                       kKnownAnswers.back().plain) {
                ++wrongInSecond;
            }
        }
    });
    first.join();
    second.join();
    EXPECT_EQ(wrongInFirst, 0);
    EXPECT_EQ(wrongInSecond, 0);
}

}  // namespace
}  // namespace wendrimar
