// Paints a frame's draw list on the page's WebGL 1 canvas: DrawListPainter's decisions in WebGL's
// calls, drawn as the desktop's renderer draws them: pictures scaled to the nearest pixel on
// whole-pixel places, tinted and blended the same way. The frame's quads (FrameQuads) go to the GPU
// in one upload, and consecutive quads of one texture, one clip and one blending in one draw call.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/draw/DrawList.h"
#include "platform/core/draw/DrawListPainter.h"
#include "platform/core/draw/PaintApi.h"
#include "platform/web/FrameQuads.h"
#include "platform/web/TextRaster.h"

namespace engine::web {

class GlPainter final : private PaintApi {
public:
    // On the WebGL context current when made; the faces come from `<assetDir>/fonts`.
    explicit GlPainter(const std::string& assetDir);
    ~GlPainter() override;
    GlPainter(const GlPainter&) = delete;
    GlPainter& operator=(const GlPainter&) = delete;

    // Clears the drawing buffer to the screen's background and draws the items in order, on a
    // canvas of `width` × `height` pixels.
    void Paint(const DrawList& list, int width, int height);

private:
    class GlTexture;
    using Vertex = FrameQuads::Vertex;
    using Scissor = FrameQuads::Scissor;
    using Quad = FrameQuads::Quad;
    using Blending = FrameQuads::Blending;
    // A stack of quads drawn once into a picture of its own, its colours over its alpha, kept while
    // frames draw the same stack.
    struct Flattened {
        unsigned int source;
        std::vector<Vertex> corners;  // the stack's, from the picture's top-left
        std::unique_ptr<GlTexture> picture;
        unsigned int framebuffer;
        bool used;
    };

    void Begin(int width, int height, Rgba background) override;
    void Clip(const std::optional<Box>& box) override;
    // On whole pixels, as the desktop fills.
    void Fill(const Area& area, Rgba colour) override;
    void Copy(const Texture& texture, const std::optional<Box>& part, const Area& area, Rgba tint, float angle,
              bool flipX, bool flipY, bool blend) override;
    void Finish() override;
    const Texture& White() override;
    SpriteTexture MakeSpriteTexture(const Sprite& sprite) override;
    std::unique_ptr<Texture> MakeTextTexture(const std::string& text, int pixels, bool bold, int wrapWidth,
                                             int horizontalAlign) override;
    float LineHeight(int pixels, bool bold) override;

    std::unique_ptr<GlTexture> Upload(int width, int height, const std::uint8_t* rgba);
    // The one quad of a picture of the stack, drawn now if no earlier frame has drawn it.
    std::optional<Quad> Flatten(std::span<const Quad> stack);
    void DrawInto(const Flattened& flattened, int width, int height);
    void ForgetUnflattened();

    TextRaster text_;
    unsigned int program_ = 0;
    unsigned int buffer_ = 0;
    int positionAt_ = -1, uvAt_ = -1, colourAt_ = -1, screenAt_ = -1;
    std::unique_ptr<GlTexture> white_;
    FrameQuads quads_;
    std::vector<Flattened> flattened_;
    int width_ = 0;
    std::optional<Scissor> clip_;  // the item's being painted, none for the whole canvas
    int height_ = 0;
    DrawListPainter painting_;  // last, so that its textures go first
};

}  // namespace engine::web
