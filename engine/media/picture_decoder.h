#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/sprite.h"

namespace engine {

// Decodes PNG bytes (the only picture format the game's documents name) into a sprite of RGBA
// pixels, top row first. Returns null and says why in `error` for bytes that are no PNG, a
// damaged or cut-off PNG, or a PNG declaring more than kMaxPixels: the size is read from the
// header before any pixel memory is asked for, so a small download cannot unpack into
// gigabytes. Safe to call from any thread.
class PictureDecoder {
public:
    static constexpr long long kMaxPixels = 4096LL * 4096LL;

    static SpritePtr Decode(std::string_view bytes, std::string name, std::string& error);
};

}  // namespace engine
