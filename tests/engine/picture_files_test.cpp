// Pictures on disk: encoding decoded pixels as PNG, loading a file's bytes into a texture and a
// sprite, and the bare file names a downloaded document may give.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/bare_file_name.h"
#include "engine/file_store.h"
#include "engine/load_sprite_from_file.h"
#include "engine/log.h"
#include "engine/picture_decoder.h"
#include "engine/picture_encoder.h"
#include "engine/temp_folder.h"
#include "engine/texture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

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

// A PNG signature and header chunk that declare a size, with no pixels after them: enough for
// the decoder to read the size, and nothing to decode.
std::string PngHeaderDeclaring(std::uint32_t width, std::uint32_t height) {
    auto be32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                           static_cast<char>(v >> 8), static_cast<char>(v)};
    };
    std::string png = "\x89PNG\r\n\x1a\n";
    png += be32(13) + "IHDR" + be32(width) + be32(height) + std::string("\x08\x06\x00\x00\x00", 5);
    png += be32(0);  // crc, not checked before the size
    return png;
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

TEST(TextureTest, BytesThatAreNoPictureOrTooLargeLeaveTheTextureAsItWas) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* error;
    };
    const Case cases[] = {
        {"an HTML page", "<html><body>Not found</body></html>", "not a picture"},
        {"nothing", "", "no picture bytes"},
        {"a cut-off PNG", AsText(PictureEncoder::EncodePng(Checkerboard(8, 8))).substr(0, 40),
         "not a picture"},
        // Checked from the header, before any pixel memory is asked for.
        {"a header declaring 5000x5000", PngHeaderDeclaring(5000, 5000), "picture too large"},
    };
    for (const Case& c : cases) {
        Texture texture{"t", 512, 512, {}};
        std::string error;
        EXPECT_FALSE(texture.LoadImage(c.bytes, error)) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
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
