// Pictures on disk: encoding decoded pixels as PNG, loading a file's bytes into a texture and a
// sprite, and the bare file names a downloaded document may give.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/diagnostics/log.h"
#include "engine/files/bare_file_name.h"
#include "engine/files/file_store.h"
#include "engine/media/load_sprite_from_file.h"
#include "engine/media/picture_decoder.h"
#include "engine/media/picture_encoder.h"
#include "engine/media/texture.h"
#include "engine/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

Sprite Checkerboard(int width, int height) {
    Sprite sprite;
    sprite.name = "board";
    sprite.width = width;
    sprite.height = height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint8_t v = (x + y) % 2 == 0 ? 255 : 10;
            sprite.rgba.insert(sprite.rgba.end(), {v, static_cast<std::uint8_t>(x * 7),
                                                   static_cast<std::uint8_t>(y * 5), 200});
        }
    return sprite;
}

std::string AsText(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

std::string BigEndian32(std::uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 8), static_cast<char>(v)};
}

// One PNG chunk with its length and a correct check sum, so that the decoder reads on to what
// the test is about.
std::string PngChunk(const std::string& type, const std::string& data) {
    std::uint32_t crc = 0xffffffffu;
    for (char c : type + data) {
        crc ^= static_cast<std::uint8_t>(c);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return BigEndian32(static_cast<std::uint32_t>(data.size())) + type + data +
           BigEndian32(~crc);
}

const std::string kPngSignature = "\x89PNG\r\n\x1a\n";

// A PNG signature and header chunk that declare a size, then a pixel chunk holding nothing: enough
// for the decoder to read the size, and nothing to decode.
std::string PngHeaderDeclaring(std::uint32_t width, std::uint32_t height) {
    return kPngSignature +
           PngChunk("IHDR", BigEndian32(width) + BigEndian32(height) +
                                std::string("\x08\x06\x00\x00\x00", 5)) +
           PngChunk("IDAT", "") + PngChunk("IEND", "");
}

TEST(PictureEncoderTest, PngBytesDecodeBackToTheSamePixels) {
    const Sprite board = Checkerboard(7, 3);
    const std::vector<std::uint8_t> png = PictureEncoder::EncodePng(board);
    ASSERT_FALSE(png.empty());
    std::string error;
    SpritePtr back = PictureDecoder::Decode(AsText(png), "back", error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->width, 7);
    EXPECT_EQ(back->height, 3);
    EXPECT_EQ(back->rgba, board.rgba);
}

TEST(PictureEncoderTest, ASpriteWithoutMatchingPixelsEncodesToNothing) {
    EXPECT_TRUE(PictureEncoder::EncodePng(*MakeSprite("named only", 4, 4)).empty());
    Sprite short_pixels = Checkerboard(4, 4);
    short_pixels.rgba.resize(10);
    EXPECT_TRUE(PictureEncoder::EncodePng(short_pixels).empty());
}

TEST(TextureTest, LoadingAPictureTakesItsSize) {
    Texture texture{"t", 512, 512, {}};
    std::string error;
    ASSERT_TRUE(texture.LoadImage(AsText(PictureEncoder::EncodePng(Checkerboard(5, 9))), error));
    EXPECT_EQ(texture.width, 5);
    EXPECT_EQ(texture.height, 9);
    EXPECT_EQ(texture.rgba.size(), 5u * 9u * 4u);
}

// Downloads and files that once crashed or hung the program, and the PNG faults a server or a
// damaged disk can produce. Each is a failed load, never a crash or a hang.
struct HostilePicture {
    const char* what;
    std::string bytes;
    const char* error;  // what the error starts with
};

std::vector<HostilePicture> HostilePictures() {
    const std::string board = AsText(PictureEncoder::EncodePng(Checkerboard(8, 8)));
    std::string flipped = board;
    flipped[flipped.size() - 20] = static_cast<char>(flipped[flipped.size() - 20] ^ 0x40);
    return {
        {"nothing", "", "no picture bytes"},
        {"an HTML page", "<html><body>Not found</body></html>", "not a PNG picture"},
        // A 16-bit PNM header and no pixels: 17 bytes that ended every start in a segfault.
        {"a bare PNM header", "P6\n4096 4096\n256\n", "not a PNG picture"},
        {"a PNM header of 13 bytes", "P5\n4096 4096\n", "not a PNG picture"},
        // A Radiance picture whose first run-length scan line is cut off: a reader of that
        // format looped on it for good.
        {"a cut-off HDR run",
         "#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 2 +X 8\n\x02\x02\x00\x08"s,
         "not a PNG picture"},
        {"a GIF", "GIF89a\x01\x00\x01\x00\x80\x00\x00"s, "not a PNG picture"},
        {"a JPEG start", "\xff\xd8\xff\xe0\x00\x10JFIF\x00"s, "not a PNG picture"},
        {"a PNG signature alone", kPngSignature, "bad PNG"},
        {"a cut-off PNG", board.substr(0, 40), "bad PNG"},
        {"a PNG missing its last bytes", board.substr(0, board.size() - 16), "bad PNG"},
        {"a PNG with a flipped bit in its pixels", flipped, "bad PNG"},
        {"a header declaring no width", PngHeaderDeclaring(0, 16), "bad PNG"},
        {"a header declaring 4096x4096 and no pixels", PngHeaderDeclaring(4096, 4096),
         "bad PNG"},
        // Checked from the header, before any pixel memory is asked for.
        {"a header declaring 5000x5000", PngHeaderDeclaring(5000, 5000), "picture too large"},
        {"a header declaring 4096x4097", PngHeaderDeclaring(4096, 4097), "picture too large"},
        // Past libpng's own limit on a side, refused by it while it reads the header.
        {"a header declaring 1x16777217", PngHeaderDeclaring(1, 16777217), "bad PNG"},
        {"a header declaring 2^31-1 squared", PngHeaderDeclaring(0x7fffffff, 0x7fffffff),
         "bad PNG"},
    };
}

TEST(TextureTest, BytesThatAreNoPngOrTooLargeLeaveTheTextureAsItWas) {
    for (const HostilePicture& c : HostilePictures()) {
        Texture texture{"t", 512, 512, {}};
        std::string error;
        EXPECT_FALSE(texture.LoadImage(c.bytes, error)) << c.what;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.what << ": " << error;
        EXPECT_EQ(texture.width, 512) << c.what;
        EXPECT_TRUE(texture.rgba.empty()) << c.what;
    }
}

class LoadSpriteFromFileTest : public ::testing::Test {
protected:
    testing::TempFolder folder_;
    Log log_;
    FileStore files_{folder_.path(), log_};
};

TEST_F(LoadSpriteFromFileTest, ASavedPictureComesBackWholeWithItsPivotAtTheBottomLeft) {
    ASSERT_TRUE(
        files_.WriteBytes("pictures/board.png", PictureEncoder::EncodePng(Checkerboard(6, 4))));
    SpritePtr sprite = LoadSpriteFromFile(files_, "pictures/board.png");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name, "pictures/board.png");
    EXPECT_EQ(sprite->width, 6);
    EXPECT_EQ(sprite->height, 4);
    EXPECT_EQ(sprite->pivot.x, 0.0f);
    EXPECT_EQ(sprite->pivot.y, 0.0f);
    EXPECT_EQ(sprite->rgba, Checkerboard(6, 4).rgba);
}

TEST_F(LoadSpriteFromFileTest, AHostileFileInTheFolderLoadsNoSprite) {
    for (const HostilePicture& c : HostilePictures()) {
        ASSERT_TRUE(files_.WriteText("pictures/hostile.png", c.bytes)) << c.what;
        EXPECT_FALSE(LoadSpriteFromFile(files_, "pictures/hostile.png")) << c.what;
    }
}

TEST_F(LoadSpriteFromFileTest, NoSpriteForAMissingUndecodableLinkedOrRefusedFile) {
    ASSERT_TRUE(files_.WriteText("pictures/page.png", "<html>moved</html>"));
    ASSERT_TRUE(files_.WriteBytes("elsewhere.png", PictureEncoder::EncodePng(Checkerboard(2, 2))));
    fs::create_symlink(folder_.path() / "elsewhere.png", folder_.path() / "pictures/link.png");
    for (const char* name : {"pictures/missing.png", "pictures/page.png", "pictures/link.png",
                             "../elsewhere.png", "/etc/passwd"})
        EXPECT_FALSE(LoadSpriteFromFile(files_, name)) << name;
}

TEST(BareFileNameTest, OnlyPlainNamesOfAtMost64SafeCharactersPass) {
    struct Case {
        std::string name;
        bool bare;
    };
    const Case cases[] = {
        {"wendrimar-two.png", true},
        {"Android-MoreGames.json", true},
        {"a_b.c-d", true},
        {std::string(64, 'a'), true},
        {std::string(65, 'a'), false},
        {"", false},
        {".", false},
        {"..", false},
        {"../x.png", false},
        {"a/b.png", false},
        {"a\\b.png", false},
        {"/etc/passwd", false},
        {"a b.png", false},
        {"x.png?x=1", false},
        {"caf\xc3\xa9.png", false},
        {std::string("a\0b.png", 7), false},
        {"%2e%2e.png", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsBareFileName(c.name), c.bare) << c.name;
}

TEST(BareFileNameTest, PictureExtensionsInAnyCase) {
    for (const char* name : {"a.png", "a.PNG", "a.jpg", "b.JpEg"})
        EXPECT_TRUE(HasPictureExtension(name)) << name;
    for (const char* name :
         {"preferences.sqlite", "metaProgressData.json", ".png", "png", "a.png.tmp", "a."})
        EXPECT_FALSE(HasPictureExtension(name)) << name;
}

TEST_F(LoadSpriteFromFileTest, FilesInListsOnlyTheRegularFilesOfThatFolder) {
    ASSERT_TRUE(files_.WriteText("pictures/b.png", "b"));
    ASSERT_TRUE(files_.WriteText("pictures/a.png", "a"));
    ASSERT_TRUE(files_.WriteText("pictures/deeper/c.png", "c"));
    ASSERT_TRUE(files_.WriteText("outside.png", "o"));
    fs::create_symlink(folder_.path() / "outside.png", folder_.path() / "pictures/link.png");
    EXPECT_EQ(files_.FilesIn("pictures"),
              (std::vector<std::string>{"pictures/a.png", "pictures/b.png"}));
    EXPECT_TRUE(files_.FilesIn("missing").empty());
    EXPECT_TRUE(files_.FilesIn("..").empty());
    fs::create_directory_symlink(folder_.path() / "pictures", folder_.path() / "linked");
    EXPECT_TRUE(files_.FilesIn("linked").empty());
}

}  // namespace
}  // namespace engine
