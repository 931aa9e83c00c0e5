#pragma once

#include <cstdint>
#include <vector>

#include "engine/widgets/sprite.h"

namespace engine {

// Encodes decoded pixels back into a picture file's bytes. Downloaded pictures are kept on disk
// as PNG whatever the server sent, so the file on disk is always one the game itself wrote.
class PictureEncoder {
public:
    // The PNG bytes of the sprite's pixels, or empty when it holds none (a sprite made by name
    // only), its size does not match its pixels or passes the decoder's cap. Safe to call from
    // any thread.
    static std::vector<std::uint8_t> EncodePng(const Sprite& sprite);
};

}  // namespace engine
