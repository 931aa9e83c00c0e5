#pragma once

#include <memory>
#include <string>

namespace engine {

// A picture a material shows. Nothing is drawn headless: a texture is its name and its size.
// Scenes keep textures in tables and hand the same one to several materials, so textures are
// shared (TexturePtr) and a material "shows a texture" when it holds that same one.
struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
};

using TexturePtr = std::shared_ptr<const Texture>;

inline TexturePtr MakeTexture(std::string name, int width = 0, int height = 0) {
    return std::make_shared<const Texture>(Texture{std::move(name), width, height});
}

}  // namespace engine
