#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wendrimar {

// Standard base64 (RFC 4648 alphabet, "=" padding) with a decoder that takes only the exact text
// the encoder writes. OpenSSL's block decoder is lenient (it skips spaces, reports padded lengths
// and treats "" as fine), and a damaged enciphered text should fail loudly rather than decode to
// bytes nobody wrote.
class StrictBase64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);

    // Nothing when the text is not canonical base64: a length that is not a multiple of 4, a
    // character outside the alphabet (spaces and newlines included), "=" anywhere but as the one
    // or two last characters, or unused bits in the last group that are not zero. "" is the
    // encoding of no bytes.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace wendrimar
