#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/maths/vector2.h"

namespace engine {

// A picture an interface image can show. Scenes keep sprites in tables and hand the same one to
// several images, so sprites are shared (SpritePtr) and an image "shows the same sprite" when it
// holds the same one. Nothing is drawn headless: a sprite is its name, its size and, when it was
// decoded from a picture, its pixels.
struct Sprite {
    std::string name;
    int width = 0;
    int height = 0;
    Vector2 pivot;                   // 0..1 in each axis; (0, 0) is the bottom-left corner
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, top row first, or empty
};

using SpritePtr = std::shared_ptr<const Sprite>;

inline SpritePtr MakeSprite(std::string name, int width = 0, int height = 0,
                            Vector2 pivot = {0.5f, 0.5f}) {
    return std::make_shared<const Sprite>(Sprite{std::move(name), width, height, pivot, {}});
}

}  // namespace engine
