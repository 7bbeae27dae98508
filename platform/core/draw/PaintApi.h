// What a graphics API does for DrawListPainter, which makes every decision of how a draw list is
// painted: each backend's painter implements it with its own calls, and only those.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/draw/PixelTraits.h"
#include "platform/engine.h"

namespace engine {

class PaintApi {
public:
    // Pixels on the API's side: a sprite's, a text's, or a scaled copy of either.
    class Texture {
    public:
        Texture(int width, int height) : width_(width), height_(height) {}
        virtual ~Texture() = default;
        Texture(const Texture&) = delete;
        Texture& operator=(const Texture&) = delete;
        int width() const { return width_; }
        int height() const { return height_; }

    private:
        int width_, height_;
    };
    // A rectangle on the canvas in pixels from its top-left corner, y down.
    struct Area {
        float x, y, w, h;
    };
    // Whole pixels from the top-left corner, y down: of the canvas, or of a texture.
    struct Box {
        int x, y, width, height;
        bool operator==(const Box&) const = default;
    };
    struct Rgba {
        std::uint8_t r, g, b, a;
        bool operator==(const Rgba&) const = default;
    };
    // What a scaled copy holds: `part` of a texture scaled to `width` x `height` pixels, nearest
    // texel in SDL's steps of its whole, of which only the pixels in `shown` are kept.
    struct Scaling {
        Box part;
        int width, height;
        Box shown;
        bool operator==(const Scaling&) const = default;
    };
    // A sprite's texture and what its pixels are like; no texture while the pixels are not there.
    struct SpriteTexture {
        std::unique_ptr<Texture> texture;
        PixelTraits traits;
    };

    virtual ~PaintApi() = default;

    // A new frame on a canvas of `width` x `height` pixels, cleared to `background`.
    virtual void Begin(int width, int height, Rgba background) = 0;
    // Nothing outside `box` is drawn from now on; none: the whole canvas.
    virtual void Clip(const std::optional<Box>& box) = 0;
    // A flat fill of `area`.
    virtual void Fill(const Area& area, Rgba colour) = 0;
    // `part` of `texture` (all of it when none) over `area`, times `tint`, turned `angle` degrees
    // counter-clockwise about its centre and mirrored as asked. Without `blend` the pixels may be
    // copied as they are: they come out the same.
    virtual void Copy(const Texture& texture, const std::optional<Box>& part, const Area& area, Rgba tint, float angle,
                      bool flipX, bool flipY, bool blend) = 0;
    // Draws whatever is still queued; the canvas is unclipped after.
    virtual void Finish() = 0;

    // One white pixel, for flat rectangles that are turned.
    virtual const Texture& White() = 0;
    // The sprite's pixels, decoded now if they have not been yet; no texture while they are not there
    // (still decoding in the background, still to come, or undecodable).
    virtual SpriteTexture MakeSpriteTexture(const Sprite& sprite) = 0;
    // A text's pixels in white on transparent, each line placed across as `horizontalAlign` says (-1
    // left, 0 centre, 1 right) and lines broken at `wrapWidth` pixels (0: only at line breaks); null
    // when it has none.
    virtual std::unique_ptr<Texture> MakeTextTexture(const std::string& text, int pixels, bool bold, int wrapWidth,
                                                     int horizontalAlign) = 0;
    // The height of a line of the face at `pixels`, the caret's and an empty text's.
    virtual float LineHeight(int pixels, bool bold) = 0;

    // An API that scales and tints on the processor as it copies would do it again in every frame:
    // it says so here, and upright pictures are drawn from copies it makes of `texture` scaled so
    // and tinted, the shown pixels in the copy's top-left corner, copied pixel for pixel. Each
    // picture drawn keeps its copy from frame to frame; one that grows, shrinks or fades has it made
    // again, in place where RedoScaledCopy can. Null when it cannot make one.
    virtual bool MakesScaledCopies() const { return false; }
    virtual std::unique_ptr<Texture> MakeScaledCopy(const Texture& /*texture*/, const Scaling& /*scaling*/,
                                                    Rgba /*tint*/) {
        return nullptr;
    }
    // The same into `copy`, which MakeScaledCopy made; false when it has no room for it.
    virtual bool RedoScaledCopy(Texture& /*copy*/, const Texture& /*texture*/, const Scaling& /*scaling*/,
                                Rgba /*tint*/) {
        return false;
    }
};

}  // namespace engine
