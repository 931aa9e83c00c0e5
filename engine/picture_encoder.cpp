/*
 * Turns a sprite's RGBA bytes into a PNG in memory; an empty vector means failure.
 */
#include "engine/picture_encoder.h"

#include <stb/stb_image_write.h>

#include <climits>

namespace engine {

namespace {
// The context pointer carries the output vector through stb's C callback.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}
}  // namespace

std::vector<std::uint8_t> PictureEncoder::EncodePng(const Sprite& sprite) {
    std::vector<std::uint8_t> out;
    // Bounding the width keeps the stride, width * 4, within int.
    if (sprite.width <= 0 || sprite.height <= 0 || sprite.width > INT_MAX / 4) return out;
    const std::size_t expected = static_cast<std::size_t>(sprite.width) * sprite.height * 4;
    // A 2 by 3 sprite must hold exactly 24 bytes; stb would read past the end of a shorter buffer.
    if (sprite.rgba.size() != expected) return out;
    const int stride = sprite.width * 4;
    if (stbi_write_png_to_func(&AppendBytes, &out, sprite.width, sprite.height, 4,
                               sprite.rgba.data(), stride) == 0)
        out.clear();
    return out;
}

}  // namespace engine
