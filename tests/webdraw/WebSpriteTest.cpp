// The browser's pictures beside the desktop's: sizes from the header alone, and stb_image's pixels
// the same as SDL_image's for the game's own files, with and without an alpha channel.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/web/WebSprite.h"
#include "support/TestEngine.h"

namespace {

using engine::FileSprite;
using engine::web::WebSprite;

std::string Sprites() { return std::string(REVSTAND_ASSET_DIR); }

// Loading takes the size from the header only. The first pixels() call does the decoding, so
// isDecoded() has to be checked on both sides of that call.
TEST(WebSpriteTest, DecodesTheSamePixelsAsTheDesktop) {
    // An RGBA picture, an RGB backdrop and one flat colour.
    for (const char* key : {"effects/fire", "backdrops/title", "ui/black"}) {
        std::string error;
        const auto sprite = FileSprite::Load<WebSprite>(Sprites(), key, error);
        ASSERT_TRUE(sprite) << error;
        const auto& web = dynamic_cast<const WebSprite&>(*sprite);
        EXPECT_FALSE(web.isDecoded());
        const auto* pixels = web.pixels();
        ASSERT_TRUE(pixels) << key;
        EXPECT_TRUE(web.isDecoded());
        SDL_Surface* loaded = IMG_Load(web.path().c_str());
        ASSERT_TRUE(loaded);
        // RGBA32 means the bytes lie in memory as R, G, B, A on any byte order, which is the
        // layout of the web pixels. The conversion also gives the RGB backdrop an opaque alpha
        // byte, so all three pictures compare at four bytes a pixel.
        SDL_Surface* desktop = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_EQ(pixels->width, desktop->w);
        ASSERT_EQ(pixels->height, desktop->h);
        EXPECT_EQ(sprite->width(), desktop->w);
        EXPECT_EQ(sprite->height(), desktop->h);
        // Counts rows that differ, not pixels, so a bad decode gives one number per picture
        // instead of a failure for each row.
        std::size_t differing = 0;
        for (int y = 0; y < desktop->h; ++y) {
            const auto* row =
                static_cast<const Uint8*>(desktop->pixels) + static_cast<std::ptrdiff_t>(y) * desktop->pitch;
            // The web rows are packed with no gap, so row y starts at y * width * 4, while SDL may
            // pad its rows out to pitch. That is why the rows are compared one at a time.
            differing +=
                std::memcmp(row, &pixels->rgba[static_cast<std::size_t>(y) * desktop->w * 4], desktop->w * 4) != 0;
        }
        EXPECT_EQ(differing, 0u) << key;
        SDL_FreeSurface(desktop);
    }
}

TEST(WebSpriteTest, TellsFlatPictures) {
    std::string error;
    const auto black = FileSprite::Load<WebSprite>(Sprites(), "ui/black", error);
    const auto fire = FileSprite::Load<WebSprite>(Sprites(), "effects/fire", error);
    ASSERT_TRUE(black && fire);
    const auto& flat = dynamic_cast<const WebSprite&>(*black);
    const auto& varied = dynamic_cast<const WebSprite&>(*fire);
    ASSERT_TRUE(flat.pixels() && varied.pixels());
    EXPECT_TRUE(flat.traits().solid);
    EXPECT_EQ(flat.traits().colour[3], 255);
    // For a solid picture the colour is the four RGBA bytes that its first pixel holds.
    EXPECT_EQ(std::memcmp(flat.traits().colour, flat.pixels()->rgba.data(), 4), 0);
    EXPECT_FALSE(varied.traits().solid);
}

TEST(WebSpriteTest, MissingAndBrokenFiles) {
    const auto dir = std::filesystem::temp_directory_path() / "webdraw-sprites";
    std::filesystem::create_directories(dir / "sprites");
    std::string error;
    EXPECT_FALSE(FileSprite::Load<WebSprite>(dir.string(), "nothing", error));
    EXPECT_NE(error.find("nothing.png"), std::string::npos);
    { std::ofstream(dir / "sprites" / "text.png") << "not a picture at all, only words"; }
    EXPECT_FALSE(FileSprite::Load<WebSprite>(dir.string(), "text", error));
    EXPECT_NE(error.find("not a PNG"), std::string::npos);
    // A header that promises pixels the file does not hold: it loads, then draws as nothing.
    {
        std::ifstream in(std::string(REVSTAND_ASSET_DIR) + "/sprites/effects/fire.png", std::ios::binary);
        // A PNG's signature and header chunk take 33 bytes, so 64 keep the width and height but
        // cut off the image data.
        std::string bytes(64, '\0');
        in.read(bytes.data(), 64);
        std::ofstream(dir / "sprites" / "cut.png", std::ios::binary) << bytes;
    }
    const auto engine = testsupport::MakeTestEngine();
    const auto cut = FileSprite::Load<WebSprite>(dir.string(), "cut", error);
    ASSERT_TRUE(cut);
    const auto& web = dynamic_cast<const WebSprite&>(*cut);
    // Counted after the load, so that only lines written by the pixels() calls below are measured.
    const std::uint64_t before = engine->log().linesWritten();
    EXPECT_EQ(web.pixels(), nullptr);
    // The second call is also null but logs nothing more: the count below rises by one for two
    // calls, so a sprite asked for repeatedly does not flood the log.
    EXPECT_EQ(web.pixels(), nullptr);
    EXPECT_FALSE(web.isDecoded());
    EXPECT_EQ(engine->log().linesWritten(), before + 1);
    EXPECT_TRUE(engine->log().Contains("cannot draw the sprite 'cut'"));
    std::filesystem::remove_all(dir);
}

}  // namespace
