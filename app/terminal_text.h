#pragma once

#include <string>
#include <string_view>

namespace wendrimar {

// Text from a script, a file or a remote document, made safe to print on a terminal: control
// characters (an escape sequence could retitle, recolour or rewrite the screen) are shown as
// \xNN instead. That is the C0 bytes and DEL, and the C1 controls in their UTF-8 form (U+0080
// to U+009F), which a terminal may take as the one-byte CSI or OSC.
inline std::string EscapeForTerminal(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    auto escape = [](std::string& shown, unsigned char byte) {
        shown += "\\x";
        shown += kHex[byte >> 4];
        shown += kHex[byte & 0xf];
    };
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7f) {
            escape(shown, byte);
        } else if (byte == 0xc2 && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9f &&
                   static_cast<unsigned char>(text[i + 1]) >= 0x80) {
            escape(shown, byte);
            escape(shown, static_cast<unsigned char>(text[++i]));
        } else {
            shown += text[i];
        }
    }
    return shown;
}

}  // namespace wendrimar
