#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A picture a material shows. Nothing is drawn headless: a texture is its name and its size, and
// when it was loaded from a picture file's bytes, its pixels.
// Scenes keep textures in tables and hand the same one to several materials, so textures are
// shared (TexturePtr) and a material "shows a texture" when it holds that same one.
struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, top row first, or empty

    // Loads encoded picture bytes (PNG, JPEG, ...): the texture takes the picture's size and
    // pixels. Bytes that are no picture, or a picture declaring a size over the decoder's cap,
    // leave the texture as it was; `error` says why.
    bool LoadImage(std::string_view bytes, std::string& error);
};

using TexturePtr = std::shared_ptr<const Texture>;

inline TexturePtr MakeTexture(std::string name, int width = 0, int height = 0) {
    return std::make_shared<const Texture>(Texture{std::move(name), width, height, {}});
}

}  // namespace engine
