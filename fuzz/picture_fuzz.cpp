// Downloaded pictures and the picture files of the data folder: any bytes go to the PNG decoder,
// and a picture it accepts must hold the pixels its size says, stay within the cap, and come back
// whole through the encoder the game stores pictures with.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/picture_decoder.h"
#include "engine/picture_encoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    engine::SpritePtr picture = engine::PictureDecoder::Decode(bytes, "fuzz", error);
    if (!picture) {
        if (error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    const long long pixels = static_cast<long long>(picture->width) * picture->height;
    if (picture->width <= 0 || picture->height <= 0 ||
        pixels > engine::PictureDecoder::kMaxPixels ||
        picture->rgba.size() != static_cast<std::size_t>(pixels) * 4)
        std::abort();
    const std::vector<std::uint8_t> png = engine::PictureEncoder::EncodePng(*picture);
    if (png.empty()) std::abort();
    engine::SpritePtr again = engine::PictureDecoder::Decode(
        std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), "again", error);
    if (!again || again->width != picture->width || again->height != picture->height ||
        again->rgba != picture->rgba)
        std::abort();
    return 0;
}
