/*
 * Turns PNG bytes into an immutable sprite through libpng's simplified reader. The checks run from
 * cheap to costly: signature, header, declared size, and only then the pixel buffer and full
 * decode. A failed check sets `error` and returns null, with the wrapper's destructor releasing
 * libpng's state.
 */
#include "engine/media/picture_decoder.h"

#include <png.h>

#include <cstring>
#include <memory>

namespace engine {

namespace {

constexpr std::size_t kSignatureBytes = 8;

// libpng's simplified reader keeps its state behind `opaque`; freeing is harmless once done.
struct PngImage {
    png_image image;
    PngImage() {
        std::memset(&image, 0, sizeof image);
        // libpng expects a zeroed structure and refuses one whose version is not set.
        image.version = PNG_IMAGE_VERSION;
    }
    ~PngImage() { png_image_free(&image); }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;

    std::string Message() const { return std::string("bad PNG: ") + image.message; }
};

}  // namespace

SpritePtr PictureDecoder::Decode(std::string_view bytes, std::string name, std::string& error) {
    if (bytes.empty()) {
        error = "no picture bytes";
        return nullptr;
    }
    if (bytes.size() < kSignatureBytes ||
        png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, kSignatureBytes) != 0) {
        error = "not a PNG picture";
        return nullptr;
    }
    PngImage png;
    if (png_image_begin_read_from_memory(&png.image, bytes.data(), bytes.size()) == 0) {
        error = png.Message();
        return nullptr;
    }
    const long long width = png.image.width;
    const long long height = png.image.height;
    // The product is taken in 64 bits; in 32 bits, 65536 by 65536 would wrap to 0 and pass the
    // cap.
    if (width <= 0 || height <= 0 || width * height > kMaxPixels) {
        error = "picture too large";
        return nullptr;
    }
    // Must come after the header read, which fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which counts four bytes a pixel from it.
    png.image.format = PNG_FORMAT_RGBA;
    Sprite sprite;
    sprite.name = std::move(name);
    sprite.width = static_cast<int>(width);
    sprite.height = static_cast<int>(height);
    sprite.pivot = {0.5f, 0.5f};
    sprite.rgba.resize(PNG_IMAGE_SIZE(png.image));
    if (png_image_finish_read(&png.image, nullptr, sprite.rgba.data(), 0, nullptr) == 0) {
        error = png.Message();
        return nullptr;
    }
    return std::make_shared<const Sprite>(std::move(sprite));
}

}  // namespace engine
