// Downloaded pictures and the picture files of the data folder: any bytes go to the PNG decoder,
// and a picture it accepts must hold the pixels its size says, stay within the cap, and come back
// whole through the encoder the game stores pictures with.
//
// libpng comes from the system, built without the fuzzer's coverage, so mutations get no guidance
// inside it. To let them reach past the chunk checks into the header, palette and pixel readers,
// the harness rewrites each chunk's check sum of an input that starts as a PNG, as a crafted file
// would carry valid ones; the bytes as they came are decoded too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/media/picture_decoder.h"
#include "engine/media/picture_encoder.h"

namespace {

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0xffffffffu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::uint32_t ReadBigEndian(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

// The chunks after the 8-byte signature: length, type, data, check sum of type and data.
std::string WithValidCheckSums(std::string_view bytes) {
    std::string out(bytes);
    auto* p = reinterpret_cast<std::uint8_t*>(out.data());
    std::size_t at = 8;
    while (at + 12 <= out.size()) {
        const std::uint32_t length = ReadBigEndian(p + at);
        if (length > out.size() - at - 12) break;
        const std::uint32_t crc = Crc32(p + at + 4, length + 4);
        std::uint8_t* sum = p + at + 8 + length;
        sum[0] = static_cast<std::uint8_t>(crc >> 24);
        sum[1] = static_cast<std::uint8_t>(crc >> 16);
        sum[2] = static_cast<std::uint8_t>(crc >> 8);
        sum[3] = static_cast<std::uint8_t>(crc);
        at += 12 + length;
    }
    return out;
}

void Check(std::string_view bytes) {
    std::string error;
    engine::SpritePtr picture = engine::PictureDecoder::Decode(bytes, "fuzz", error);
    if (!picture) {
        if (error.empty()) std::abort();  // a refusal always says why
        return;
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
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Check(bytes);
    if (bytes.size() > 8 && bytes.substr(0, 4) == "\x89PNG") Check(WithValidCheckSums(bytes));
    return 0;
}
