#pragma once

#include <string>
#include <string_view>

#include "engine/sprite.h"

namespace engine {

// Decodes downloaded picture bytes (PNG, JPEG, ...) into a sprite of RGBA pixels, top row first.
// Returns null and says why in `error` for bytes that are no picture, or for a picture larger
// than kMaxPixels: a small download must not unpack into gigabytes.
class PictureDecoder {
public:
    static constexpr long long kMaxPixels = 4096LL * 4096LL;

    static SpritePtr Decode(std::string_view bytes, std::string name, std::string& error);
};

}  // namespace engine
