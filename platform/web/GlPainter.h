// Paints a frame's draw list on the page's WebGL 1 canvas, keeping a texture per sprite and per
// text, so that the browser shows what the desktop's renderer shows: pictures scaled to the
// nearest pixel on whole-pixel places, tinted and blended the same way, texts laid out alike.
// The frame's quads go to the GPU in one upload, and consecutive quads of one texture and one clip
// in one draw call.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/DrawList.h"
#include "platform/web/TextRaster.h"
#include "platform/web/WebSprite.h"

namespace engine::web {

class GlPainter {
public:
    // On the WebGL context current when made; the faces come from `<assetDir>/fonts`.
    explicit GlPainter(const std::string& assetDir);
    ~GlPainter();
    GlPainter(const GlPainter&) = delete;
    GlPainter& operator=(const GlPainter&) = delete;

    // Clears the drawing buffer to the screen's background and draws the items in order, on a
    // canvas of `width` × `height` pixels.
    void Paint(const DrawList& list, int width, int height);

private:
    struct Texture {
        unsigned int id = 0;
        int width = 0, height = 0;
    };
    struct SpriteTexture {
        std::weak_ptr<const Sprite> owner;
        Texture texture;
        PixelTraits traits;
    };
    struct TextTexture {
        Texture texture;  // none for a text without width
        std::uint64_t lastFrame = 0;
    };
    using TextKey = std::tuple<std::string, int, bool, int, int>;
    // A rectangle on the canvas in pixels from its top-left corner, y down, as the desktop's
    // renderer places it.
    struct Area {
        float x, y, w, h;
    };
    struct Rgba {
        std::uint8_t r, g, b, a;
    };
    struct Vertex {
        float x, y, u, v;
        Rgba colour;
    };
    // A clip in the drawing buffer's whole pixels, from its bottom-left corner.
    struct Scissor {
        int x, y, width, height;
        bool operator==(const Scissor&) const = default;
    };
    // Consecutive vertices of the frame with one texture and one clip (none: the whole canvas).
    struct Run {
        unsigned int texture;
        std::optional<Scissor> scissor;
        int first, count;
    };

    void Clip(const std::optional<Rect>& clip);
    void PaintPicture(const DrawItem& item);
    void PaintText(const DrawItem& item);
    void PaintCaret(const DrawItem& item, float right, float bottom, float lineHeight);
    // A flat fill of `area`, on whole pixels as the desktop fills.
    void Fill(const Area& area, Rgba colour);
    // Draws the texel rectangle `part` of `texture` (all of it when null) over `area`, tinted,
    // turned `angle` degrees counter-clockwise about its centre and mirrored as asked.
    void Copy(const Texture& texture, const std::optional<Rect>& part, const Area& area, Rgba tint, float angle,
              bool flipX, bool flipY);
    void Queue(unsigned int texture, const Vertex (&corners)[4]);
    void DrawRuns();

    const SpriteTexture* TextureOf(const SpritePtr& sprite);
    const TextTexture& TextureOf(const std::string& text, int pixels, bool bold, int wrapWidth, int horizontalAlign);
    Texture Upload(int width, int height, const std::uint8_t* rgba);
    void ForgetUnused();
    Area ScreenArea(Vec2 centre, Vec2 size) const;

    TextRaster text_;
    unsigned int program_ = 0;
    unsigned int buffer_ = 0;
    int positionAt_ = -1, uvAt_ = -1, colourAt_ = -1, screenAt_ = -1;
    Texture white_;                 // one white pixel, for flat rectangles
    std::vector<Vertex> vertices_;  // the frame's, six a quad
    std::vector<Run> runs_;
    std::optional<Scissor> clip_;  // the item's being painted, none for the whole canvas
    std::map<const Sprite*, SpriteTexture> sprites_;
    std::map<TextKey, TextTexture> texts_;
    std::uint64_t frame_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace engine::web
