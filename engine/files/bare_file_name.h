#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// The longest bare file name a downloaded document may give.
inline constexpr std::size_t kMaxBareFileNameLength = 64;

// Whether `name` is a bare file name: 1 to 64 letters, digits, '.', '-' and '_', and neither "."
// nor "..". A name from a downloaded document becomes part of a path or an address only when it
// is one, so it can name no folder, no other place and nothing with a meaning of its own.
bool IsBareFileName(std::string_view name);

// Whether `name` ends in ".png", ".jpg" or ".jpeg" (any letter case).
bool HasPictureExtension(std::string_view name);

}  // namespace engine
