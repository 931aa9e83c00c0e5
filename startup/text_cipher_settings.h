#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace wendrimar {

// Strict hex for a byte string of a fixed size: exactly 2 * N digits, either case, nothing else
// (no "0x", no spaces, no newline). A key silently cut short or padded out would encipher texts
// that nobody can read back.
template <std::size_t N>
constexpr std::optional<std::array<std::uint8_t, N>> ParseHexBytes(std::string_view hex) {
    constexpr auto digit = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    if (hex.size() != 2 * N) return std::nullopt;
    std::array<std::uint8_t, N> bytes{};
    for (std::size_t i = 0; i < N; ++i) {
        const int high = digit(hex[2 * i]);
        const int low = digit(hex[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return bytes;
}

// The one key and IV that every enciphered text of the game (ad unit ids, the mediation app key,
// the pieces of the remote addresses) is made with. The defaults were drawn once for this project
// with `openssl rand -hex 32` and `openssl rand -hex 16`; a build or a run can replace them, for
// instance from the environment, without touching the code.
class TextCipherSettings {
public:
    static constexpr std::size_t kKeySize = 32;  // AES-256
    static constexpr std::size_t kIvSize = 16;   // one AES block
    using Key = std::array<std::uint8_t, kKeySize>;
    using Iv = std::array<std::uint8_t, kIvSize>;

    static constexpr std::string_view kDefaultAesKeyHex =
        "109f1b1157c31ef1e8cedd0ada5bc92a766ffa332e66dfa284e294580124ce23";
    static constexpr std::string_view kDefaultAesIvHex = "40925779319d2eace10c747426500300";

    // Environment variables a run may use to replace the defaults, each holding hex digits.
    static constexpr const char* kKeyVariable = "WENDRIMAR_TEXT_KEY";
    static constexpr const char* kIvVariable = "WENDRIMAR_TEXT_IV";

    // Checked while compiling: a mistyped default does not build.
    static constexpr Key kDefaultAesKey = ParseHexBytes<kKeySize>(kDefaultAesKeyHex).value();
    static constexpr Iv kDefaultAesIv = ParseHexBytes<kIvSize>(kDefaultAesIvHex).value();

    Key aesKey = kDefaultAesKey;
    Iv aesIv = kDefaultAesIv;

    // These settings with the key and/or the IV replaced by hex texts; a null pointer keeps that
    // value, so the results of std::getenv can be passed straight in. Throws std::invalid_argument
    // naming the variable (never echoing its value) when a text is not exactly the right hex.
    TextCipherSettings WithHexOverrides(const char* keyHex, const char* ivHex) const;

    // The defaults, overridden by kKeyVariable and kIvVariable where they are set.
    static TextCipherSettings FromEnvironment();

    bool operator==(const TextCipherSettings&) const = default;
};

}  // namespace wendrimar
