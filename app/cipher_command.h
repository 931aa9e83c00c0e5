#pragma once

#include <ostream>
#include <string_view>

#include "startup/text_cipher_settings.h"

namespace wendrimar {

// `wendrimar encrypt TEXT` and `wendrimar decrypt TEXT`: the developer's tools for making and
// checking the enciphered texts the game carries. The result goes to `out` on one line; on bad
// input a one-line reason goes to `err` and nothing to `out`. The key and IV are never printed.
// Both return the program's exit code: 0 on success, kCipherCommandBadInput otherwise.
inline constexpr int kCipherCommandBadInput = 1;

int RunEncryptCommand(std::string_view text, const TextCipherSettings& settings, std::ostream& out,
                      std::ostream& err);
int RunDecryptCommand(std::string_view text, const TextCipherSettings& settings, std::ostream& out,
                      std::ostream& err);

}  // namespace wendrimar
