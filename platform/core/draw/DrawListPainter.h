// How a frame's draw list is painted, whatever draws it: where each item lands in whole pixels, its
// clip, what it may skip (a flat fill for a picture of one colour, nothing at alpha 0, blending for
// opaque pixels), a text's place in its box and the caret after it, and which textures are kept
// from frame to frame (TextureCache). A backend's painter gives the calls of its API (PaintApi).
#pragma once

#include <optional>

#include "platform/core/draw/DrawList.h"
#include "platform/core/draw/PaintApi.h"
#include "platform/core/draw/TextureCache.h"

namespace engine {

class DrawListPainter {
public:
    // The screen behind everything: the workshop's dark asphalt.
    static constexpr PaintApi::Rgba kBackground{0x15, 0x17, 0x1C, 0xFF};

    // Its textures are the API's, and go before it.
    explicit DrawListPainter(PaintApi& api);

    // Clears the canvas of `width` x `height` pixels to the background and draws the items in order.
    void Paint(const DrawList& list, int width, int height);
    const TextureCache& textures() const { return textures_; }

private:
    using Area = PaintApi::Area;
    using Rgba = PaintApi::Rgba;

    void PaintPicture(const DrawItem& item);
    void PaintText(const DrawItem& item);
    void PaintCaret(const DrawItem& item, const Area& text, float lineHeight);
    // PaintApi::Copy, from a scaled copy where the API makes them.
    void PaintPixels(const TextureCache::Pixels& pixels, const std::optional<PaintApi::Box>& part, const Area& area,
                     Rgba tint, float angle, bool flipX, bool flipY);
    Area ScreenArea(Vec2 centre, Vec2 size) const;
    std::optional<PaintApi::Box> ClipBox(const std::optional<Rect>& clip) const;

    PaintApi& api_;
    TextureCache textures_;
    int width_ = 0, height_ = 0;
};

}  // namespace engine
