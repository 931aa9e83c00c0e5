#pragma once

#include <string_view>

namespace wendrimar {

// True when the bytes are well-formed UTF-8: no stray continuation bytes, no truncated sequences,
// no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view bytes);

}  // namespace wendrimar
