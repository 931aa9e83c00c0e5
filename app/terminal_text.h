#pragma once

#include <string>
#include <string_view>

namespace wendrimar {

// Text from a script or a file, made safe to print on a terminal: control bytes (an escape
// sequence could recolour or rewrite the screen) are shown as \xNN instead.
inline std::string EscapeForTerminal(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string shown;
    shown.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0xf];
        } else {
            shown += c;
        }
    }
    return shown;
}

}  // namespace wendrimar
