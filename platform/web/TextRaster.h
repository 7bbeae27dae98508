// Texts drawn into pixels with the game's two faces (DejaVu Sans regular and bold, shipped beside
// the assets), laid out as the desktop's SDL_ttf lays them out: sizes in pixels per em (points at
// 72 dpi), the same line height and ascent, advances to the whole pixel as hinting leaves them,
// kerning, wrapping at a width and at line breaks, and the lines placed left, centre or right.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::web {

// White letters on a transparent ground, RGBA, rows from the top.
struct TextPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

class TextRaster {
public:
    // Reads the two font files from `fontDir` (DejaVuSans.ttf, DejaVuSans-Bold.ttf); throws
    // std::runtime_error naming a file that cannot be read.
    explicit TextRaster(const std::string& fontDir);
    ~TextRaster();
    TextRaster(const TextRaster&) = delete;
    TextRaster& operator=(const TextRaster&) = delete;

    // `text` (UTF-8) at `pixels` per em; wrapped at `wrapWidth` pixels when it is above 0 (and at
    // line breaks either way), each line placed left, centre or right (-1, 0, 1). Nothing (0 × 0)
    // for a text with no width, as the desktop gives no surface for it.
    TextPixels Render(const std::string& text, int pixels, bool bold, int wrapWidth, int horizontalAlign) const;
    // The height of one line at `pixels`, as the face gives it.
    int LineHeight(int pixels, bool bold) const;

private:
    struct Face;
    std::vector<std::unique_ptr<Face>> faces_;  // regular, bold
};

}  // namespace engine::web
