// The browser's texts beside the desktop's: the same faces laid out by stb_truetype (TextRaster)
// and by SDL_ttf as the desktop painter calls it (TTF_RenderUTF8_Blended_Wrapped). The outlines are
// rasterised by different engines, so the ink is compared by its place, not pixel for pixel.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/web/TextRaster.h"

namespace {

using engine::web::TextPixels;
using engine::web::TextRaster;

struct Case {
    const char* text;
    int pixels;
    bool bold;
    int wrap;   // 0: lines only at line breaks
    int align;  // -1 left, 0 centre, 1 right
};

// Alpha planes of the same size, whatever each renderer gave.
struct Plane {
    int width = 0, height = 0;
    std::vector<int> alpha;
    int at(int x, int y) const { return x < width && y < height ? alpha[static_cast<std::size_t>(y) * width + x] : 0; }
};

Plane FromRaster(const TextPixels& pixels) {
    Plane plane{pixels.width, pixels.height, {}};
    for (std::size_t i = 3; i < pixels.rgba.size(); i += 4) plane.alpha.push_back(pixels.rgba[i]);
    return plane;
}

class DesktopFonts {
public:
    DesktopFonts() { TTF_Init(); }
    ~DesktopFonts() {
        for (TTF_Font* font : open_) TTF_CloseFont(font);
        TTF_Quit();
    }
    Plane Render(const Case& c) {
        const std::string path = std::string(REVSTAND_FONT_DIR) + (c.bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
        TTF_Font* font = TTF_OpenFont(path.c_str(), c.pixels);
        if (!font) return {};
        open_.push_back(font);
        TTF_SetFontWrappedAlign(font, c.align < 0   ? TTF_WRAPPED_ALIGN_LEFT
                                      : c.align > 0 ? TTF_WRAPPED_ALIGN_RIGHT
                                                    : TTF_WRAPPED_ALIGN_CENTER);
        SDL_Surface* surface =
            TTF_RenderUTF8_Blended_Wrapped(font, c.text, SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(c.wrap));
        if (!surface) return {};
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        Plane plane{rgba->w, rgba->h, {}};
        for (int y = 0; y < rgba->h; ++y) {
            const auto* row =
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x) plane.alpha.push_back(row[x * 4 + 3]);
        }
        SDL_FreeSurface(rgba);
        return plane;
    }
    int Height(int pixels, bool bold) {
        Case c{"x", pixels, bold, 0, -1};
        const std::string path = std::string(REVSTAND_FONT_DIR) + (c.bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
        TTF_Font* font = TTF_OpenFont(path.c_str(), pixels);
        open_.push_back(font);
        return TTF_FontHeight(font);
    }

private:
    std::vector<TTF_Font*> open_;
};

// Lines of letters: runs of rows that hold ink, as tall as a quarter of the size at least (the
// accents over capitals make short runs of their own above their letters).
int InkLines(const Plane& plane, int pixels) {
    int lines = 0, run = 0;
    for (int y = 0; y <= plane.height; ++y) {
        bool ink = false;
        for (int x = 0; x < plane.width && y < plane.height && !ink; ++x) ink = plane.at(x, y) > 96;
        if (ink) {
            ++run;
            continue;
        }
        if (run * 4 >= pixels) ++lines;
        run = 0;
    }
    return lines;
}

struct Box {
    int left, top, right, bottom;
};

Box InkBox(const Plane& plane) {
    Box box{plane.width, plane.height, -1, -1};
    for (int y = 0; y < plane.height; ++y) {
        for (int x = 0; x < plane.width; ++x) {
            if (plane.at(x, y) <= 96) continue;
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
        }
    }
    return box;
}

// The mean difference of the two planes' ink, each blurred over a few pixels first, so that a
// stroke a pixel to one side counts little and a letter in another place counts fully.
double BlurredDifference(const Plane& a, const Plane& b, int radius) {
    const int width = std::max(a.width, b.width), height = std::max(a.height, b.height);
    const auto blurred = [&](const Plane& p, int x, int y) {
        int sum = 0;
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx)
                if (x + dx >= 0 && y + dy >= 0) sum += p.at(x + dx, y + dy);
        return sum / ((2 * radius + 1) * (2 * radius + 1));
    };
    double total = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) total += std::abs(blurred(a, x, y) - blurred(b, x, y));
    return total / (static_cast<double>(width) * height);
}

const Case kCases[] = {
    {"Rev Stand", 72, true, 600, 0},
    {"Rev Stand", 13, false, 0, -1},
    {"$1,000", 44, true, 400, 1},
    {"BUY $1000", 19, true, 284, 0},
    {"New bikes are coming soon.", 24, false, 460, 0},
    {"Escolha o idioma", 30, true, 500, 0},
    {"ERRO AO SALVAR.\nPOR FAVOR, REINICIE O JOGO.", 30, true, 480, 0},
    {"Você ganhou um bônus de $250! Toque para receber.", 28, false, 420, 0},
    {"Você ganhou um bônus de $250! Toque para receber.", 28, false, 420, -1},
    {"Você ganhou um bônus de $250! Toque para receber.", 28, false, 420, 1},
    {"AVAILABLE SOON", 26, true, 290, 0},
    {"Sair do jogo?", 36, true, 0, 0},
    {"Two\nlines", 40, false, 0, 1},
    {"Wavy AVATAR Toyota 1,234 km/h", 52, true, 2000, -1},
    {"a verylongwordthatcannotfitatall here", 20, false, 150, -1},
    {"  spaced   out  ", 22, false, 120, 0},
    {"ação, coração, pão, mãe, ÉÁÍÓÚ çÇ", 34, false, 300, 0},
    {"160cc", 64, true, 0, 0},
};

class TextLayoutTest : public ::testing::TestWithParam<Case> {
protected:
    static DesktopFonts& Desktop() {
        static DesktopFonts fonts;
        return fonts;
    }
    static const TextRaster& Raster() {
        static const TextRaster raster(REVSTAND_FONT_DIR);
        return raster;
    }
};

TEST_P(TextLayoutTest, LaysOutAsTheDesktopDoes) {
    const Case& c = GetParam();
    const Plane desktop = Desktop().Render(c);
    const Plane ours = FromRaster(Raster().Render(c.text, c.pixels, c.bold, c.wrap, c.align));
    ASSERT_GT(desktop.width, 0);
    EXPECT_NEAR(ours.width, desktop.width, 2);
    EXPECT_NEAR(ours.height, desktop.height, 2);
    EXPECT_EQ(InkLines(ours, c.pixels), InkLines(desktop, c.pixels));
    const Box a = InkBox(ours), b = InkBox(desktop);
    const int slack = std::max(2, c.pixels / 16);
    EXPECT_NEAR(a.left, b.left, slack);
    EXPECT_NEAR(a.right, b.right, slack);
    EXPECT_NEAR(a.top, b.top, slack);
    EXPECT_NEAR(a.bottom, b.bottom, slack);
    EXPECT_LT(BlurredDifference(ours, desktop, std::max(1, c.pixels / 12)), 12.0);
}

INSTANTIATE_TEST_SUITE_P(Texts, TextLayoutTest, ::testing::ValuesIn(kCases));

// Across, the desktop's font engine leaves the outlines as they are (hinting moves them only up
// and down), so the letters' left and right edges land on the same pixel columns.
TEST(TextRasterTest, PlacesLinesAcrossToThePixel) {
    static DesktopFonts fonts;
    const TextRaster raster(REVSTAND_FONT_DIR);
    for (const char* text : {"a", "ab", "Hello", "jump", "111", "xyz q", "Wavy"}) {
        for (const int pixels : {20, 33}) {
            for (const int wrap : {101, 150}) {
                for (const int align : {-1, 0, 1}) {
                    const Case c{text, pixels, false, wrap, align};
                    const Box desktop = InkBox(fonts.Render(c));
                    const Box ours = InkBox(FromRaster(raster.Render(text, pixels, false, wrap, align)));
                    EXPECT_EQ(ours.left, desktop.left) << text << " " << pixels << " " << wrap << " " << align;
                    EXPECT_EQ(ours.right, desktop.right) << text << " " << pixels << " " << wrap << " " << align;
                }
            }
        }
    }
}

TEST(TextRasterTest, LineHeightIsTheDesktopsAtEverySize) {
    static DesktopFonts fonts;
    const TextRaster raster(REVSTAND_FONT_DIR);
    for (int pixels = 6; pixels <= 160; ++pixels) {
        for (const bool bold : {false, true}) {
            EXPECT_EQ(raster.LineHeight(pixels, bold), fonts.Height(pixels, bold)) << pixels << (bold ? " bold" : "");
        }
    }
}

TEST(TextRasterTest, TextsWithoutWidthGiveNoPixels) {
    const TextRaster raster(REVSTAND_FONT_DIR);
    const TextPixels empty = raster.Render("", 30, false, 100, 0);
    EXPECT_EQ(empty.width, 0);
    EXPECT_EQ(empty.height, 0);
    EXPECT_TRUE(empty.rgba.empty());
}

TEST(TextRasterTest, UnreadableFontDirectoryIsAnError) {
    EXPECT_THROW(TextRaster("/nonexistent/fonts"), std::runtime_error);
}

}  // namespace
