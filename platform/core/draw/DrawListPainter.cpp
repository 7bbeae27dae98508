#include "platform/core/draw/DrawListPainter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

PaintApi::Rgba Bytes(Color color) {
    return {ColorByte(color.r), ColorByte(color.g), ColorByte(color.b), ColorByte(color.a)};
}

// Each channel times the tint's, over 255, cut toward zero: the modulation a texture would get.
PaintApi::Rgba Times(const std::uint8_t (&colour)[4], PaintApi::Rgba tint) {
    const auto times = [](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(a * b / 255); };
    return {times(colour[0], tint.r), times(colour[1], tint.g), times(colour[2], tint.b), times(colour[3], tint.a)};
}

// The whole texels of a sprite's part, at least one each way.
std::optional<PaintApi::Box> Part(const std::optional<Rect>& source) {
    if (!source) return std::nullopt;
    return PaintApi::Box{static_cast<int>(source->x), static_cast<int>(source->y),
                         std::max(1, static_cast<int>(source->width)), std::max(1, static_cast<int>(source->height))};
}

// The pixels of a picture placed at `placed` that land on a canvas of `width` x `height`, from the
// picture's top-left corner; none may.
PaintApi::Box OnCanvas(const PaintApi::Box& placed, int width, int height) {
    const int left = std::max(0, -placed.x), top = std::max(0, -placed.y);
    const int right = std::min(placed.width, width - placed.x), bottom = std::min(placed.height, height - placed.y);
    return {left, top, right - left, bottom - top};
}

}  // namespace

DrawListPainter::DrawListPainter(PaintApi& api) : api_(api), textures_(api) {}

void DrawListPainter::Paint(const DrawList& list, int width, int height) {
    width_ = width;
    height_ = height;
    textures_.StartFrame();
    api_.Begin(width, height, kBackground);
    for (const DrawItem& item : list.items) {
        api_.Clip(ClipBox(item.clip));
        if (item.kind == DrawItem::Kind::Text) PaintText(item);
        else PaintPicture(item);
    }
    api_.Finish();
    textures_.ForgetUnused();
}

DrawListPainter::Area DrawListPainter::ScreenArea(Vec2 centre, Vec2 size) const {
    // The engine's screen has y up; the canvas's pixels run down.
    return {centre.x - size.x / 2, static_cast<float>(height_) - centre.y - size.y / 2, size.x, size.y};
}

std::optional<PaintApi::Box> DrawListPainter::ClipBox(const std::optional<Rect>& clip) const {
    if (!clip) return std::nullopt;
    // Whole pixels, taking in every pixel the area touches.
    const int left = static_cast<int>(std::floor(clip->x));
    const int top = static_cast<int>(std::floor(static_cast<float>(height_) - clip->y - clip->height));
    const int right = static_cast<int>(std::ceil(clip->x + clip->width));
    const int bottom = static_cast<int>(std::ceil(static_cast<float>(height_) - clip->y));
    return PaintApi::Box{left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

void DrawListPainter::PaintPicture(const DrawItem& item) {
    // Blending at alpha 0 leaves every pixel as it was.
    if (ColorByte(item.color.a) == 0) return;
    const TextureCache::Pixels* pixels = item.sprite ? textures_.OfSprite(item.sprite) : nullptr;
    // A sprite whose pixels are not there (still decoding, still to come, or undecodable) draws
    // nothing; only a picture without a sprite is a flat rectangle, white times its colour.
    if (item.sprite && !pixels) return;
    const Area area = ScreenArea(item.centre, item.size);
    const Rgba tint = Bytes(item.color);
    if (IsUpright(item.angle)) {
        if (!pixels) return api_.Fill(area, tint);
        if (pixels->traits.solid) return api_.Fill(area, Times(pixels->traits.colour, tint));
    }
    if (!pixels) return api_.Copy(api_.White(), std::nullopt, area, tint, item.angle, item.flipX, item.flipY, true);
    PaintPixels(*pixels, Part(item.source), area, tint, item.angle, item.flipX, item.flipY);
}

void DrawListPainter::PaintText(const DrawItem& item) {
    if (!(item.textScale > 0)) return;
    const int pixels = std::max(1, static_cast<int>(std::lround(item.fontPixels)));
    const int wrapWidth = item.wrap ? std::max(1, static_cast<int>(item.size.x / item.textScale)) : 0;
    const int across = AnchorAcross(item.alignment);
    const TextureCache::Pixels* text =
        item.text.empty() ? nullptr : textures_.OfText(item.text, pixels, item.bold, wrapWidth, across);
    const float lineHeight = api_.LineHeight(pixels, item.bold);
    const Vec2 textSize = Vec2{text ? static_cast<float>(text->texture->width()) : 0,
                               text ? static_cast<float>(text->texture->height()) : lineHeight} *
                          item.textScale;
    const Vec2 offset{static_cast<float>(across) * (item.size.x - textSize.x) / 2,
                      static_cast<float>(AnchorUp(item.alignment)) * (item.size.y - textSize.y) / 2};
    const Area box = ScreenArea(item.centre + Turned(offset, item.angle), textSize);
    if (text && ColorByte(item.color.a) > 0)
        PaintPixels(*text, std::nullopt, box, Bytes(item.color), item.angle, false, false);
    if (item.caret) PaintCaret(item, box, lineHeight * item.textScale);
}

void DrawListPainter::PaintCaret(const DrawItem& item, const Area& text, float lineHeight) {
    const float width = std::max(2.0f, item.fontPixels / 14);
    const Rgba colour{ColorByte(item.color.r), ColorByte(item.color.g), ColorByte(item.color.b), 255};
    api_.Fill({text.x + text.w + 1, text.y + text.h - lineHeight, width, lineHeight}, colour);
}

void DrawListPainter::PaintPixels(const TextureCache::Pixels& pixels, const std::optional<PaintApi::Box>& part,
                                  const Area& area, Rgba tint, float angle, bool flipX, bool flipY) {
    // Opaque pixels at full alpha come out the same whether blended or copied.
    const bool blend = !(pixels.traits.opaque && tint.a == 255);
    if (api_.MakesScaledCopies() && IsUpright(angle) && !flipX && !flipY) {
        const PaintApi::Box whole{0, 0, pixels.texture->width(), pixels.texture->height()};
        // Where it lands, as a copy of it all would: its corner and size cut to whole pixels, toward zero.
        const PaintApi::Box placed{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.w),
                                   static_cast<int>(area.h)};
        // Only its pixels on the canvas are copied, as they are in the copy of it all: the world
        // under a zooming camera is made again in every frame, at the canvas's size, not its own.
        const PaintApi::Box shown = OnCanvas(placed, width_, height_);
        if (shown.width <= 0 || shown.height <= 0) return;
        const PaintApi::Scaling scaling{part.value_or(whole), placed.width, placed.height, shown};
        const Area on{static_cast<float>(placed.x + shown.x), static_cast<float>(placed.y + shown.y),
                      static_cast<float>(shown.width), static_cast<float>(shown.height)};
        if (const auto* copy = textures_.ScaledCopy(pixels, scaling, tint))
            return api_.Copy(*copy, PaintApi::Box{0, 0, shown.width, shown.height}, on, {255, 255, 255, 255}, 0, false,
                             false, blend);
    }
    api_.Copy(*pixels.texture, part, area, tint, angle, flipX, flipY, blend);
}

}  // namespace engine
