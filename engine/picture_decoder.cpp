/*
 * Checks the size a picture claims in its header before unpacking any pixels, then copies the
 * pixels into an immutable shared sprite.
 */
#include "engine/picture_decoder.h"

#include <stb/stb_image.h>

#include <climits>
#include <memory>

namespace engine {

SpritePtr PictureDecoder::Decode(std::string_view bytes, std::string name, std::string& error) {
    // stb takes the length as an int, so a longer input is turned away before the cast below.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        error = "no picture bytes";
        return nullptr;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    if (stbi_info_from_memory(data, length, &width, &height, &channels) == 0) {
        error = "not a picture";
        return nullptr;
    }
    // Widening to long long first keeps the product from overflowing int; 4096 by 4096 is exactly
    // the limit and still passes.
    if (width <= 0 || height <= 0 || static_cast<long long>(width) * height > kMaxPixels) {
        error = "picture too large";
        return nullptr;
    }
    // The 4 asks stb for four bytes per pixel whatever the source holds, which the copy below
    // counts on.
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(data, length, &width, &height, &channels, 4), &stbi_image_free);
    if (!pixels) {
        error = "not a picture";
        return nullptr;
    }
    Sprite sprite;
    sprite.name = std::move(name);
    sprite.width = width;
    sprite.height = height;
    sprite.pivot = {0.5f, 0.5f};
    sprite.rgba.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(width) * height * 4);
    return std::make_shared<const Sprite>(std::move(sprite));
}

}  // namespace engine
