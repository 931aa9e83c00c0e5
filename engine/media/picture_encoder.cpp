#include "engine/media/picture_encoder.h"

#include <png.h>

#include <climits>
#include <cstring>
#include <memory>

#include "engine/media/picture_decoder.h"

namespace engine {

std::vector<std::uint8_t> PictureEncoder::EncodePng(const Sprite& sprite) {
    std::vector<std::uint8_t> out;
    if (sprite.width <= 0 || sprite.height <= 0 ||
        static_cast<long long>(sprite.width) * sprite.height > PictureDecoder::kMaxPixels)
        return out;
    const std::size_t expected = static_cast<std::size_t>(sprite.width) * sprite.height * 4;
    if (sprite.rgba.size() != expected) return out;

    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(sprite.width);
    image.height = static_cast<png_uint_32>(sprite.height);
    image.format = PNG_FORMAT_RGBA;
    // The bound holds whatever the pixels; the buffer is left uninitialised since it is written,
    // not read, and only what the encoder wrote is kept.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::unique_ptr<std::uint8_t[]> buffer(new std::uint8_t[size]);
    const bool written = png_image_write_to_memory(&image, buffer.get(), &size, 0,
                                                   sprite.rgba.data(), 0, nullptr) != 0;
    png_image_free(&image);
    if (written) out.assign(buffer.get(), buffer.get() + size);
    return out;
}

}  // namespace engine
