#include "platform/web/TextRaster.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>

namespace engine::web {

namespace {

// Positions are kept in 26.6 fixed point (1/64 pixel) and scaled with 16.16 factors, as the
// desktop's font engine keeps them, so that every rounding to the pixel falls the same way.
using Fixed = std::int64_t;

Fixed DivFix(Fixed a, Fixed b) { return (a * 65536 + b / 2) / b; }
Fixed MulFix(Fixed a, Fixed b) {
    const Fixed product = a * b;
    return product < 0 ? -((-product + 0x8000) >> 16) : (product + 0x8000) >> 16;
}
int Floor26(Fixed x) { return static_cast<int>((x & -64) / 64); }
int Ceil26(Fixed x) { return Floor26(x + 63); }
Fixed Round26(Fixed x) { return (x + 32) & -64; }

constexpr char32_t kUnknown = 0xFFFD;

// UTF-8 into code points; a broken sequence gives one U+FFFD.
std::u32string Decode(const std::string& text) {
    std::u32string out;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char lead = p[i++];
        int follow = lead < 0x80 ? 0 : lead >= 0xF0 && lead < 0xF8 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
        if (follow < 0 || lead >= 0xF8) {
            out.push_back(kUnknown);
            continue;
        }
        char32_t c = follow == 0 ? lead : lead & (0x3F >> follow);
        bool broken = false;
        while (follow-- > 0) {
            if (i >= n || (p[i] & 0xC0) != 0x80) {
                broken = true;
                break;
            }
            c = c << 6 | (p[i++] & 0x3F);
        }
        if (broken || (c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF || c > 0x10FFFF) c = kUnknown;
        out.push_back(c);
    }
    return out;
}

std::vector<unsigned char> ReadFont(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.is_open() || in.bad() || bytes.empty()) throw std::runtime_error("cannot read the font " + path);
    return bytes;
}

// One font file, read whole: stb_truetype reads the outlines from its bytes as it goes.
struct FontFace {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
    int unitsPerEm = 2048;
    int ascender = 0, descender = 0, lineGap = 0;  // font units, from the horizontal header

    explicit FontFace(const std::string& path) : bytes(ReadFont(path)) {
        if (!stbtt_InitFont(&info, bytes.data(), stbtt_GetFontOffsetForIndex(bytes.data(), 0)))
            throw std::runtime_error("cannot read the font " + path + " (not a TrueType font)");
        unitsPerEm = static_cast<int>(std::lround(1 / stbtt_ScaleForMappingEmToPixels(&info, 1)));
        stbtt_GetFontVMetrics(&info, &ascender, &descender, &lineGap);
    }
};

// A face at one size: `pixels` per em, the 72 dpi point size of the desktop's fonts.
struct Sized {
    const FontFace& face;
    Fixed scale;       // 16.16, font units to 26.6
    float pixelScale;  // font units to pixels, for the outlines
    int ascent, height, lineskip;

    Sized(const FontFace& f, int pixels)
        : face(f),
          scale(DivFix(Fixed{pixels} * 64, f.unitsPerEm)),
          pixelScale(static_cast<float>(pixels) / static_cast<float>(f.unitsPerEm)),
          ascent(Ceil26(MulFix(f.ascender, scale))),
          height(Ceil26(MulFix(f.ascender - f.descender, scale))),
          lineskip(Ceil26(MulFix(f.ascender - f.descender + f.lineGap, scale))) {}

    int Glyph(char32_t c) const { return stbtt_FindGlyphIndex(&face.info, static_cast<int>(c)); }
    // Hinting leaves every advance on a whole pixel. The desktop's SDL_ttf (2.20, shaping with
    // HarfBuzz) places these faces' letters by their advances alone, without the fonts' kerning
    // pairs (measured: "AV", "To", "T." come out unkerned), and so does this.
    Fixed Advance(int glyph) const {
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&face.info, glyph, &advance, &bearing);
        return Round26(MulFix(advance, scale));
    }
    // The glyph's ink box in whole pixels: left and top from the pen at the baseline (y up), size.
    void Box(int glyph, int& left, int& top, int& width, int& rows) const {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetGlyphBitmapBox(&face.info, glyph, pixelScale, pixelScale, &x0, &y0, &x1, &y1);
        left = x0;
        top = -y0;
        width = x1 - x0;
        rows = y1 - y0;
    }
};

struct Placed {
    int glyph;
    Fixed x;  // the pen, 26.6
};

// One line as the desktop measures it: the pen positions, and the box every glyph's ink and the
// line's advance fall in, from (-xstart, -ystart) with the baseline at `ascent`.
struct Line {
    std::vector<Placed> glyphs;
    int width = 0, height = 0, xstart = 0, ystart = 0;
};

Line Measure(const Sized& font, const char32_t* text, std::size_t count) {
    Line line;
    Fixed x = 0;
    int minx = 0, maxx = 0, miny = 0, maxy = font.height;
    for (std::size_t i = 0; i < count; ++i) {
        const int glyph = font.Glyph(text[i]);
        line.glyphs.push_back({glyph, x});
        x += font.Advance(glyph);
        int left = 0, top = 0, width = 0, rows = 0;
        font.Box(glyph, left, top, width, rows);
        const int px = Floor26(line.glyphs.back().x) + left, py = font.ascent - top;
        minx = std::min(minx, px);
        maxx = std::max(maxx, px + width);
        miny = std::min(miny, py);
        maxy = std::max(maxy, py + rows);
    }
    // A line of spaces is as wide as they advance.
    maxx = std::max(maxx, Floor26(x));
    line.width = maxx - minx;
    line.height = maxy - miny;
    line.xstart = -minx;
    line.ystart = -miny;
    return line;
}

// How many characters from the start fit in `width` (reaching it exactly still fits), as the
// desktop counts them.
std::size_t FitCount(const Sized& font, const char32_t* text, std::size_t count, int width) {
    Fixed x = 0;
    int minx = 0, maxx = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const int glyph = font.Glyph(text[i]);
        const Fixed pen = x;
        x += font.Advance(glyph);
        int left = 0, top = 0, glyphWidth = 0, rows = 0;
        font.Box(glyph, left, top, glyphWidth, rows);
        minx = std::min(minx, Floor26(pen) + left);
        maxx = std::max(maxx, Floor26(pen) + left + glyphWidth);
        if (std::max(maxx, Floor26(x)) - minx > width) return i;
    }
    return count;
}

bool IsDelimiter(char32_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

struct Span {
    std::size_t begin, end;
};

// The lines: at line breaks, and with a width, after the last space that fits (or in the middle
// of a word that does not). A line cut at a space keeps the space, which counts in its width.
std::vector<Span> BreakLines(const Sized& font, const std::u32string& text, int wrapWidth) {
    std::vector<Span> lines;
    std::size_t pos = 0;
    const std::size_t n = text.size();
    if (n == 0) return {{0, 0}};
    do {
        const std::size_t begin = pos;
        std::size_t maxCount = 0;
        if (wrapWidth > 0) maxCount = std::max<std::size_t>(1, FitCount(font, &text[pos], n - pos, wrapWidth));
        std::size_t counted = 0;
        std::optional<std::size_t> afterDelimiter;
        std::optional<std::size_t> newline;
        while (pos < n) {
            const char32_t c = text[pos++];
            ++counted;
            if (wrapWidth > 0 ? IsDelimiter(c) : c == '\n') {
                afterDelimiter = pos;
                if (c == '\n' || c == '\r') {
                    newline = pos - 1;
                    break;
                }
            }
            if (counted == maxCount) break;
        }
        if (afterDelimiter && pos < n) pos = *afterDelimiter;
        lines.push_back({begin, newline ? *newline : pos});
    } while (pos < n);
    return lines;
}

void DrawLine(const Sized& font, const Line& line, int xstart, int ystart, TextPixels& out) {
    std::vector<unsigned char> coverage;
    for (const Placed& placed : line.glyphs) {
        int left = 0, top = 0, width = 0, rows = 0;
        font.Box(placed.glyph, left, top, width, rows);
        if (width <= 0 || rows <= 0) continue;
        coverage.assign(static_cast<std::size_t>(width) * rows, 0);
        stbtt_MakeGlyphBitmap(&font.face.info, coverage.data(), width, rows, width, font.pixelScale, font.pixelScale,
                              placed.glyph);
        const int gx = Floor26(placed.x) + left + xstart, gy = font.ascent - top + ystart;
        for (int y = std::max(0, -gy); y < rows && gy + y < out.height; ++y) {
            for (int x = std::max(0, -gx); x < width && gx + x < out.width; ++x) {
                std::uint8_t& alpha = out.rgba[(static_cast<std::size_t>(gy + y) * out.width + gx + x) * 4 + 3];
                // Where glyphs overlap, the stronger ink shows.
                alpha = std::max(alpha, coverage[static_cast<std::size_t>(y) * width + x]);
            }
        }
    }
}

}  // namespace

struct TextRaster::Face : FontFace {
    using FontFace::FontFace;
};

TextRaster::TextRaster(const std::string& fontDir) {
    faces_.push_back(std::make_unique<Face>(fontDir + "/DejaVuSans.ttf"));
    faces_.push_back(std::make_unique<Face>(fontDir + "/DejaVuSans-Bold.ttf"));
}

TextRaster::~TextRaster() = default;

int TextRaster::LineHeight(int pixels, bool bold) const { return Sized(*faces_[bold ? 1 : 0], pixels).height; }

TextPixels TextRaster::Render(const std::string& utf8, int pixels, bool bold, int wrapWidth,
                              int horizontalAlign) const {
    const Sized font(*faces_[bold ? 1 : 0], std::max(1, pixels));
    const std::u32string text = Decode(utf8);
    const Line whole = Measure(font, text.data(), text.size());
    if (whole.width == 0) return {};
    const std::vector<Span> spans = BreakLines(font, text, std::max(0, wrapWidth));
    std::vector<Line> lines;
    for (const Span& span : spans) lines.push_back(Measure(font, text.data() + span.begin, span.end - span.begin));

    TextPixels out;
    out.width = whole.width;
    // A wrapped text is as wide as its wrapping width, unless it is one line placed left.
    if (wrapWidth > 0) {
        out.width = lines.size() > 1 || horizontalAlign >= 0 ? wrapWidth : std::min(wrapWidth, whole.width);
    } else if (lines.size() > 1) {
        out.width = 0;
        for (const Line& line : lines) out.width = std::max(out.width, line.width);
    }
    const int rows = std::max(whole.height, font.lineskip);
    out.height = rows + font.lineskip * static_cast<int>(lines.size() - 1);
    // White everywhere, the letters in the alpha alone.
    out.rgba.assign(static_cast<std::size_t>(out.width) * out.height * 4, 255);
    for (std::size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        // The line's own start (past a first letter that reaches left of the pen) and its place.
        int xstart = line.xstart;
        if (horizontalAlign > 0) xstart += out.width - line.width;
        else if (horizontalAlign == 0) xstart += out.width / 2 - line.width / 2;
        DrawLine(font, line, xstart, line.ystart + static_cast<int>(i) * font.lineskip, out);
    }
    return out;
}

}  // namespace engine::web
