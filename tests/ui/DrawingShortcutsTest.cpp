// The painter's shortcuts (solid pictures as fills, opaque ones copied without blending, pictures
// scaled and tinted once at the size they are drawn) against SDL drawing the same items the plain
// way: a texture per picture, modulated, blended and scaled by the renderer every frame.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/draw/DrawList.h"
#include "platform/core/draw/DrawListPainter.h"
#include "platform/sdl/OffscreenFrame.h"
#include "platform/sdl/PngFile.h"
#include "platform/sdl/SdlSprite.h"

namespace {

using engine::Color;
using engine::DrawItem;
using engine::DrawList;
using engine::Rect;
using engine::SpritePtr;
using engine::Vec2;
using engine::sdl::SurfacePtr;

// Paints the same items twice, once through the engine's OffscreenFrame and once through a bare
// SDL software renderer, and compares the two results pixel by pixel. The fixture makes its test
// pictures as PNG files and loads them as sprites; LargestDifference then feeds one item list to
// both painters. Most comparisons allow a few levels of rounding, but the last test demands equal
// colours against a copy scaled by hand. Both sides share this small screen size, and item
// coordinates have y growing upward while the pixel rows grow downward.
constexpr int kWidth = 120, kHeight = 90;

// Makes a gradient whose every row and column differs, so that a shifted or badly scaled copy
// shows, or plain black when `solid`. A translucent 40 x 30 picture runs from alpha 0 at the top
// left to 68 * 255 / 70 = 247 at the bottom right, so none of its pixels is fully opaque.
SurfacePtr MakePixels(int width, int height, bool translucent, bool solid) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x) {
            Uint8* p = row + x * 4;
            p[0] = solid ? 0 : static_cast<Uint8>(x * 255 / width);
            p[1] = solid ? 0 : static_cast<Uint8>(y * 255 / height);
            // This channel wraps at 256, which puts sharp jumps between neighbouring pixels beside
            // the smooth ramps of the other two.
            p[2] = solid ? 0 : static_cast<Uint8>((x * 7 + y * 13) % 256);
            p[3] = translucent ? static_cast<Uint8>((x + y) * 255 / (width + height)) : 255;
        }
    }
    return surface;
}

// What the plain way draws: every item through a texture of the whole sprite.
class PlainPainter {
public:
    PlainPainter() {
        surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32));
        renderer_ = SDL_CreateSoftwareRenderer(surface_.get());
    }
    // Textures belong to their renderer and must go before it; the renderer draws into surface_,
    // which is freed after this body, when the members are destroyed.
    ~PlainPainter() {
        for (SDL_Texture* t : textures_) SDL_DestroyTexture(t);
        SDL_DestroyRenderer(renderer_);
    }

    void Paint(const std::vector<std::pair<DrawItem, SDL_Surface*>>& items) {
        const engine::PaintApi::Rgba bg = engine::DrawListPainter::kBackground;
        SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, bg.a);
        SDL_RenderClear(renderer_);
        for (const auto& [item, pixels] : items) {
            if (item.clip) {
                // Turns the clip's bottom edge into a top one: y 20 with height 60 on the 90-row
                // screen starts at row 90 - 20 - 60 = 10.
                const SDL_Rect area{static_cast<int>(item.clip->x),
                                    static_cast<int>(kHeight - item.clip->y - item.clip->height),
                                    static_cast<int>(item.clip->width), static_cast<int>(item.clip->height)};
                SDL_RenderSetClipRect(renderer_, &area);
            } else {
                // The clip stays set on the renderer between items, so an item without one has to
                // lift the clip of the item before.
                SDL_RenderSetClipRect(renderer_, nullptr);
            }
            SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, pixels);
            textures_.push_back(texture);
            // Clamps first, so that a value above 1 cannot wrap round in the byte, then rounds to
            // the nearest level: 0.54 gives 137.7 and so 138.
            const auto channel = [](float v) {
                return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
            };
            SDL_SetTextureColorMod(texture, channel(item.color.r), channel(item.color.g), channel(item.color.b));
            SDL_SetTextureAlphaMod(texture, channel(item.color.a));
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            // Filled in and passed on when the item names a part of its picture; otherwise a null
            // pointer makes SDL copy the whole texture.
            SDL_Rect source;
            if (item.source)
                source = {static_cast<int>(item.source->x), static_cast<int>(item.source->y),
                          static_cast<int>(item.source->width), static_cast<int>(item.source->height)};
            // From a centre with y upward to a top-left corner with y downward: a 200 x 180 sheet
            // centred at (60, 45) starts at (-40, -45). Fractions are kept and left to the
            // renderer.
            const SDL_FRect target{item.centre.x - item.size.x / 2, kHeight - item.centre.y - item.size.y / 2,
                                   item.size.x, item.size.y};
            SDL_RenderCopyExF(renderer_, texture, item.source ? &source : nullptr, &target, 0, nullptr, SDL_FLIP_NONE);
        }
        // SDL may queue drawing commands; without the flush, PixelAt could read surface_ before
        // they have been carried out.
        SDL_RenderFlush(renderer_);
    }
    // Reads the target's memory directly without a bounds check, so x and y must lie inside kWidth
    // x kHeight.
    SDL_Color PixelAt(int x, int y) const {
        const Uint8* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

private:
    SurfacePtr surface_;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<SDL_Texture*> textures_;
};

class DrawingShortcutsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fixture's address in the name keeps apart two fixtures alive in the same process.
        dir_ = std::filesystem::temp_directory_path() /
               ("revstand-shortcuts-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(dir_ / "sprites");
        opaque_ = Sprite("opaque", 40, 30, false, false);
        translucent_ = Sprite("translucent", 40, 30, true, false);
        black_ = Sprite("black", 16, 16, false, true);
    }
    void TearDown() override {
        // With an error code, remove_all reports a failure here instead of throwing, so a folder
        // that cannot be removed does not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    // Writes the pixels to sprites/<key>.png and loads them back by key, so that the painter gets
    // a sprite that came from a file. Each key needs its own name, or the later picture overwrites
    // the earlier file. The checks are EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    SpritePtr Sprite(const std::string& key, int width, int height, bool translucent, bool solid) {
        SurfacePtr pixels = MakePixels(width, height, translucent, solid);
        std::string error;
        const std::string path = (dir_ / "sprites" / (key + ".png")).string();
        EXPECT_TRUE(engine::sdl::SavePng(pixels.get(), path, error)) << error;
        SpritePtr sprite = engine::FileSprite::Load<engine::sdl::SdlSprite>(dir_.string(), key, error);
        EXPECT_TRUE(sprite) << error;
        return sprite;
    }
    // The cast is unchecked: it holds because the fixture's sprites are loaded as SdlSprite. The
    // surface stays the sprite's own and must not be freed by the caller.
    static SDL_Surface* PixelsOf(const SpritePtr& sprite) {
        return static_cast<const engine::sdl::SdlSprite&>(*sprite).surface();
    }

    static DrawItem Item(SpritePtr sprite, Vec2 centre, Vec2 size, Color color) {
        DrawItem item;
        item.sprite = std::move(sprite);
        item.centre = centre;
        item.size = size;
        item.color = color;
        return item;
    }

    // The largest difference of any channel of any pixel between the two ways, painting `items`
    // over a backdrop of the opaque picture.
    int LargestDifference(engine::sdl::OffscreenFrame& frame, std::vector<DrawItem> items) {
        // Goes first so that it lies under the rest. At 120 x 90 it is the 40 x 30 picture grown
        // exactly three times, and it gives see-through items varied colours to blend with.
        items.insert(items.begin(), Item(opaque_, {kWidth / 2.0f, kHeight / 2.0f}, {kWidth, kHeight}, Color::White()));
        DrawList list = DrawList::Backdrop(nullptr, kWidth, kHeight);
        std::vector<std::pair<DrawItem, SDL_Surface*>> plainItems;
        for (const DrawItem& item : items) {
            list.items.push_back(item);
            plainItems.emplace_back(item, PixelsOf(item.sprite));
        }
        frame.Paint(list);
        // The plain painter is made anew for each call, while the frame belongs to the caller and
        // carries its kept copies from one call to the next.
        PlainPainter plain;
        plain.Paint(plainItems);
        int largest = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const SDL_Color a = frame.PixelAt(x, y), b = plain.PixelAt(x, y);
                // The byte channels widen to int before the subtraction, so a difference may be
                // negative until abs. Alpha is not compared.
                largest = std::max({largest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            }
        }
        return largest;
    }

    std::filesystem::path dir_;
    SpritePtr opaque_, translucent_, black_;
};

TEST_F(DrawingShortcutsTest, PixelTraitsSayWhetherAPictureIsOpaqueAndWhetherItIsOneColour) {
    struct Case {
        bool translucent, solid, opaque, oneColour;
    };
    // In order: an opaque gradient, a translucent gradient, and opaque black, the one case of a
    // single colour.
    for (const Case c :
         {Case{false, false, true, false}, Case{true, false, false, false}, Case{false, true, true, true}}) {
        const SurfacePtr pixels = MakePixels(9, 7, c.translucent, c.solid);
        const engine::PixelTraits traits = engine::sdl::InspectPixels(pixels.get());
        EXPECT_EQ(traits.opaque, c.opaque) << "translucent " << c.translucent << " solid " << c.solid;
        EXPECT_EQ(traits.solid, c.oneColour) << "translucent " << c.translucent << " solid " << c.solid;
    }
    // One translucent pixel in a corner is enough to blend the whole picture.
    SurfacePtr pixels = MakePixels(9, 7, false, true);
    // Row 6, column 8 is the last pixel of a 9 x 7 picture, and byte 3 of a pixel is its alpha. At
    // 254 against 255 elsewhere, it also ends the picture's being one colour.
    static_cast<Uint8*>(pixels->pixels)[6 * pixels->pitch + 8 * 4 + 3] = 254;
    EXPECT_FALSE(engine::sdl::InspectPixels(pixels.get()).opaque);
    EXPECT_FALSE(engine::sdl::InspectPixels(pixels.get()).solid);
}

TEST_F(DrawingShortcutsTest, ShortcutsDrawWhatThePlainWayDrawsWithinAFewLevels) {
    struct Case {
        const char* what;
        const SpritePtr* sprite;
        Vec2 centre, size;
        Color color;
        std::optional<Rect> source, clip;
    };
    const Color tint{0.8f, 0.6f, 1.0f, 0.7f};
    // The stretched part is the last column of the 40-pixel-wide picture, x 39 and width 1. The
    // clipped translucent item spans x from -40 to 60, so it crosses the left edge as well as its
    // clip, and the black sheets reach past all four edges.
    const std::vector<Case> cases{
        {"opaque, grown", &opaque_, {50, 40}, {100.5f, 75.2f}, Color::White(), {}, {}},
        {"opaque, shrunk", &opaque_, {60, 45}, {23.7f, 17.1f}, Color::White(), {}, {}},
        {"opaque, tinted", &opaque_, {60, 45}, {80, 60}, {0.5f, 0.7f, 0.9f, 1}, {}, {}},
        {"opaque, see-through", &opaque_, {60, 45}, {80, 60}, {1, 1, 1, 0.4f}, {}, {}},
        {"translucent, tinted", &translucent_, {61.5f, 44.5f}, {90, 70}, tint, {}, {}},
        {"translucent, unscaled", &translucent_, {30, 30}, {40, 30}, Color::White(), {}, {}},
        {"a part, stretched", &opaque_, {20, 45}, {30, 90}, Color::White(), Rect{39, 0, 1, 30}, {}},
        {"clipped, off the screen", &translucent_, {10, 80}, {100, 60}, tint, {}, Rect{5, 20, 70, 60}},
        {"a black sheet, half dark", &black_, {60, 45}, {200, 180}, Color::Black(0.54f), {}, {}},
        {"a black sheet, clipped", &black_, {60, 45}, {200, 180}, Color::Black(1), {}, Rect{20, 10, 80, 70}},
    };
    // One frame for all: sizes and tints come and go from its caches as a window's would.
    engine::sdl::OffscreenFrame frame(kWidth, kHeight);
    // In the second pass each case comes back after the nine others have used the same frame, so a
    // copy kept for the wrong size, tint or part would show.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Case& c : cases) {
            DrawItem item = Item(*c.sprite, c.centre, c.size, c.color);
            item.source = c.source;
            item.clip = c.clip;
            EXPECT_LE(LargestDifference(frame, {item}), 4) << c.what << ", pass " << pass;
        }
    }
}

TEST_F(DrawingShortcutsTest, APictureDrawnAtANewSizeIsScaledAgain) {
    engine::sdl::OffscreenFrame frame(kWidth, kHeight);
    // The sizes are 40 x 30, the picture's own, then 100 x 75, 64 x 48 and 100 x 75 again, so
    // going back to an earlier size is covered too.
    for (const float width : {40.0f, 100.0f, 64.0f, 100.0f}) {
        const DrawItem item = Item(translucent_, {60, 45}, {width, width * 0.75f}, Color::White());
        EXPECT_LE(LargestDifference(frame, {item}), 4) << width;
    }
}

TEST_F(DrawingShortcutsTest, APictureBiggerThanTheScreenShowsTheTexelsOfItsWholeScaledCopy) {
    // What the screen showed when the whole picture was scaled by SDL at the size it lands at and
    // copied where the renderer puts it: its corner and size cut toward zero.
    const auto expected = [&](const DrawItem& item) {
        SurfacePtr screen(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32));
        const engine::PaintApi::Rgba bg = engine::DrawListPainter::kBackground;
        SDL_FillRect(screen.get(), nullptr, SDL_MapRGBA(screen->format, bg.r, bg.g, bg.b, bg.a));
        const SDL_Surface* pixels = PixelsOf(item.sprite);
        // A second surface over the sprite's own pixels, not a copy: its blend mode can be set
        // without changing the sprite's surface, but the sprite must outlive it.
        SurfacePtr view(SDL_CreateRGBSurfaceWithFormatFrom(pixels->pixels, pixels->w, pixels->h, 32, pixels->pitch,
                                                           SDL_PIXELFORMAT_RGBA32));
        const SDL_FRect area{item.centre.x - item.size.x / 2, kHeight - item.centre.y - item.size.y / 2, item.size.x,
                             item.size.y};
        // The first placing has its corner at (-28.35, -11.45) and lands at (-28, -11), sized 157
        // x 121; rounding down instead would give -29 and -12 and shift every texel.
        SDL_Rect placed{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.w),
                        static_cast<int>(area.h)};
        SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, placed.w, placed.h, 32, SDL_PIXELFORMAT_RGBA32));
        // SDL blends surfaces that have alpha unless told otherwise; with blending off, both blits
        // copy the texels as they are.
        SDL_SetSurfaceBlendMode(view.get(), SDL_BLENDMODE_NONE);
        SDL_SetSurfaceBlendMode(scaled.get(), SDL_BLENDMODE_NONE);
        EXPECT_EQ(SDL_BlitScaled(view.get(), nullptr, scaled.get(), nullptr), 0) << SDL_GetError();
        // The blit cuts off what lies outside the screen after the whole picture has been scaled,
        // so the edges do not change which texels are chosen. SDL writes the cut rectangle back
        // into `placed`.
        EXPECT_EQ(SDL_BlitSurface(scaled.get(), nullptr, screen.get(), &placed), 0) << SDL_GetError();
        return screen;
    };
    // A backdrop under a zooming camera, off every edge in turn, at sizes no whole number of times
    // its own; each size in turn makes the kept copy again.
    const std::vector<std::pair<Vec2, Vec2>> placings{
        {{50.3f, 40.6f}, {157.3f, 121.7f}}, {{90.7f, 20.2f}, {133.9f, 101.3f}}, {{60, 45}, {130.6f, 97.9f}},
        {{60, 45}, {141.2f, 105.9f}},       {{60, 45}, {152.9f, 114.6f}},       {{-10.4f, 70.9f}, {127.7f, 95.8f}},
    };
    engine::sdl::OffscreenFrame frame(kWidth, kHeight);
    for (const auto& [centre, size] : placings) {
        const DrawItem item = Item(opaque_, centre, size, Color::White());
        DrawList list = DrawList::Backdrop(nullptr, kWidth, kHeight);
        // No opaque picture is laid beneath here. The second placing starts at x 23.75, so the
        // bare columns on its left are compared too, as background.
        list.items.push_back(item);
        frame.Paint(list);
        const SurfacePtr screen = expected(item);
        int differing = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const SDL_Color a = frame.PixelAt(x, y);
                const Uint8* b = static_cast<const Uint8*>(screen->pixels) + y * screen->pitch + x * 4;
                // Counts each unequal pixel, with no tolerance, since a copy shifted by one texel
                // could pass as a small difference in a smooth gradient.
                if (a.r != b[0] || a.g != b[1] || a.b != b[2]) ++differing;
            }
        }
        EXPECT_EQ(differing, 0) << "at " << centre.x << "," << centre.y << ", " << size.x << "x" << size.y;
    }
}

}  // namespace
