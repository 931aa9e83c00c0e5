/*
 * Hands the bytes and the texture's own name to PictureDecoder, copying size and pixels over only
 * once decoding has succeeded.
 */
#include "engine/media/texture.h"

#include "engine/media/picture_decoder.h"

namespace engine {

bool Texture::LoadImage(std::string_view bytes, std::string& error) {
    SpritePtr decoded = PictureDecoder::Decode(bytes, name, error);
    if (!decoded) return false;
    width = decoded->width;
    height = decoded->height;
    rgba = decoded->rgba;
    return true;
}

}  // namespace engine
