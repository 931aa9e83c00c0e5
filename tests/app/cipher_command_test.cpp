/*
 * Runs the encrypt and decrypt commands in-process with string streams in place of the console.
 * One test pins a known text and its cipher text in both directions; the other feeds input that
 * must fail and checks that the reason goes to the error stream, with nothing on the output and no
 * key digits in the message.
 */
#include "app/cipher_command.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace wendrimar {
namespace {

// 64 hex digits make the 32 bytes of an AES-256 key. The leak check below searches for its first
// eight digits, so the two must change together.
constexpr const char* kOtherKeyHex =
    "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";

struct CommandRun {
    int exitCode;
    std::string out;
    std::string err;
};

template <typename Command>
CommandRun RunCommand(Command command, std::string_view text, const TextCipherSettings& settings) {
    std::ostringstream out;
    std::ostringstream err;
    const int exitCode = command(text, settings, out, err);
    return {exitCode, out.str(), err.str()};
}

TEST(CipherCommandTest, EncryptsAndDecryptsOneLine) {
    const CommandRun encrypted = RunCommand(RunEncryptCommand, "Room sixteen....", {});
    EXPECT_EQ(encrypted.exitCode, 0);
    // The text is exactly 16 bytes, so the padding adds a whole second block: 32 bytes, or 44
    // base64 characters.
    EXPECT_EQ(encrypted.out, "J7dXxcsxS5tI4ArGB39386siYdlyiPkr5XjRghJXzU4=\n");
    EXPECT_EQ(encrypted.err, "");

    const CommandRun decrypted =
        RunCommand(RunDecryptCommand, "J7dXxcsxS5tI4ArGB39386siYdlyiPkr5XjRghJXzU4=", {});
    EXPECT_EQ(decrypted.exitCode, 0);
    EXPECT_EQ(decrypted.out, "Room sixteen....\n");
    EXPECT_EQ(decrypted.err, "");
}

TEST(CipherCommandTest, BadInputFailsWithAReasonAndNoOutput) {
    const TextCipherSettings other = TextCipherSettings{}.WithHexOverrides(kOtherKeyHex, nullptr);
    const std::string madeWithOtherKey =
        RunCommand(RunEncryptCommand, "Room sixteen....", other).out;
    const std::string withoutNewline = madeWithOtherKey.substr(0, madeWithOtherKey.size() - 1);
    // Shows that the text deciphers under its own key, so its failure under the default key below
    // is down to the key alone.
    ASSERT_EQ(RunCommand(RunDecryptCommand, withoutNewline, other).out, "Room sixteen....\n");

    // The commands run while this table is built. The first row has 22 characters where 16 bytes
    // need 24 with the closing \"==\"; in the last, FC can't begin a UTF-8 sequence.
    const struct {
        const char* name;
        CommandRun run;
        const char* reasonFragment;
    } cases[] = {
        {"decrypt, '=' missing", RunCommand(RunDecryptCommand, "CzUTOms+O6/YDdIY5Yizmw", {}),
         "wendrimar decrypt: "},
        {"decrypt, made with another key", RunCommand(RunDecryptCommand, withoutNewline, {}),
         "wendrimar decrypt: "},
        {"encrypt, not UTF-8", RunCommand(RunEncryptCommand, "Zimmer \xFC", other),
         "wendrimar encrypt: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(c.run.exitCode, 0);
        EXPECT_EQ(c.run.out, "");
        EXPECT_NE(c.run.err.find(c.reasonFragment), std::string::npos) << c.run.err;
        EXPECT_EQ(c.run.err.find("00112233"), std::string::npos) << c.run.err;
        EXPECT_EQ(c.run.err.find(TextCipherSettings::kDefaultAesKeyHex.substr(0, 8)),
                  std::string::npos)
            << c.run.err;
    }
}

}  // namespace
}  // namespace wendrimar
