#include "engine/media/load_sprite_from_file.h"

#include <string>

#include "engine/files/file_store.h"
#include "engine/media/texture.h"

namespace engine {

namespace {
// The picture bodies the web layer accepts are no larger; a bigger file is none of ours.
constexpr std::size_t kPictureFileLimit = 8u << 20;
// The texture starts at this size and takes the picture's own once the bytes decode.
constexpr int kInitialTextureSide = 512;
}  // namespace

SpritePtr LoadSpriteFromFile(const FileStore& files, std::string_view name, std::string* why) {
    std::optional<std::string> bytes = files.ReadText(name, kPictureFileLimit);
    std::string error = "the file cannot be read";
    Texture texture{std::string(name), kInitialTextureSide, kInitialTextureSide, {}};
    if (!bytes || !texture.LoadImage(*bytes, error)) {
        if (why != nullptr) *why = std::move(error);
        return nullptr;
    }
    Sprite sprite;
    sprite.name = texture.name;
    sprite.width = texture.width;
    sprite.height = texture.height;
    sprite.pivot = {0.0f, 0.0f};
    sprite.rgba = std::move(texture.rgba);
    return std::make_shared<const Sprite>(std::move(sprite));
}

}  // namespace engine
