#include "platform/sdl/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/SpriteLibrary.h"
#include "platform/sdl/SdlSprite.h"

namespace engine::sdl {

namespace {

Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

void Modulate(SDL_Texture* texture, Color color) {
    SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(texture, Channel(color.a));
}

SDL_RendererFlip Flip(const DrawItem& item) {
    return static_cast<SDL_RendererFlip>((item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0));
}

bool IsUpright(float angle) { return std::fabs(std::remainder(angle, 360.0f)) < 0.01f; }

// -1, 0, 1: where a text sits across (left, centre, right) and up (lower, middle, upper).
int Across(TextAnchor anchor) { return static_cast<int>(anchor) % 3 - 1; }
int Up(TextAnchor anchor) { return 1 - static_cast<int>(anchor) / 3; }

Vec2 Turned(Vec2 v, float degrees) {
    const float a = degrees * std::numbers::pi_v<float> / 180;
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer) {
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    const Uint32 pixel = 0xFFFFFFFF;
    SDL_UpdateTexture(white_, nullptr, &pixel, 4);
    SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
}

Painter::~Painter() {
    for (auto& [key, entry] : sprites_) SDL_DestroyTexture(entry.texture);
    for (auto& [key, entry] : texts_) SDL_DestroyTexture(entry.texture);
    SDL_DestroyTexture(white_);
}

void Painter::Paint(const DrawList& list) {
    ++frame_;
    // Background decodes that finished since the last frame are drawn from this one on; the
    // others draw nothing until then, and the frame does not wait for them.
    SpriteLibrary::HandOverFinishedDecodes();
    int width = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &outputHeight_);
    SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const DrawItem& item : list.items) {
        Clip(item.clip);
        if (item.kind == DrawItem::Kind::Text) PaintText(item);
        else PaintPicture(item);
    }
    Clip(std::nullopt);
    ForgetUnusedTexts();
}

SDL_FRect Painter::ScreenRect(Vec2 centre, Vec2 size) const {
    // The engine's screen has y up; SDL's has y down.
    return {centre.x - size.x / 2, static_cast<float>(outputHeight_) - centre.y - size.y / 2, size.x, size.y};
}

void Painter::Clip(const std::optional<Rect>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Whole pixels, taking in every pixel the area touches.
    const int left = static_cast<int>(std::floor(clip->x));
    const int top = static_cast<int>(std::floor(static_cast<float>(outputHeight_) - clip->y - clip->height));
    const SDL_Rect area{left, top, static_cast<int>(std::ceil(clip->x + clip->width)) - left,
                        static_cast<int>(std::ceil(static_cast<float>(outputHeight_) - clip->y)) - top};
    SDL_RenderSetClipRect(renderer_, &area);
}

void Painter::PaintPicture(const DrawItem& item) {
    const SDL_FRect target = ScreenRect(item.centre, item.size);
    SDL_Texture* texture = item.sprite ? TextureOf(item.sprite) : nullptr;
    // A sprite whose pixels are not there (still decoding, or undecodable) draws nothing; only a
    // picture without a sprite is a flat rectangle.
    if (item.sprite && !texture) return;
    if (!texture && IsUpright(item.angle)) {
        SDL_SetRenderDrawColor(renderer_, Channel(item.color.r), Channel(item.color.g), Channel(item.color.b),
                               Channel(item.color.a));
        SDL_RenderFillRectF(renderer_, &target);
        return;
    }
    SDL_Rect source;
    const SDL_Rect* part = nullptr;
    if (texture && item.source) {
        source = {static_cast<int>(item.source->x), static_cast<int>(item.source->y),
                  std::max(1, static_cast<int>(item.source->width)), std::max(1, static_cast<int>(item.source->height))};
        part = &source;
    }
    if (!texture) texture = white_;
    Modulate(texture, item.color);
    SDL_RenderCopyExF(renderer_, texture, part, &target, -item.angle, nullptr, Flip(item));
}

void Painter::PaintText(const DrawItem& item) {
    if (!(item.textScale > 0)) return;
    const int pixels = std::max(1, static_cast<int>(std::lround(item.fontPixels)));
    TTF_Font* font = fonts_.Get(pixels, item.bold);
    const int wrapWidth = item.wrap ? std::max(1, static_cast<int>(item.size.x / item.textScale)) : 0;
    const TextTexture* text =
        item.text.empty() ? nullptr : TextureOf(item.text, font, item.bold, pixels, wrapWidth, Across(item.alignment));
    const Vec2 textSize = Vec2{text ? static_cast<float>(text->width) : 0,
                               static_cast<float>(text ? text->height : TTF_FontHeight(font))} * item.textScale;
    const Vec2 offset{static_cast<float>(Across(item.alignment)) * (item.size.x - textSize.x) / 2,
                      static_cast<float>(Up(item.alignment)) * (item.size.y - textSize.y) / 2};
    const Vec2 centre = item.centre + Turned(offset, item.angle);
    if (text) {
        const SDL_FRect target = ScreenRect(centre, textSize);
        Modulate(text->texture, item.color);
        SDL_RenderCopyExF(renderer_, text->texture, nullptr, &target, -item.angle, nullptr, SDL_FLIP_NONE);
    }
    if (item.caret) {
        const SDL_FRect box = ScreenRect(centre, textSize);
        PaintCaret(item, {box.x + box.w, box.y + box.h}, TTF_FontHeight(font) * item.textScale);
    }
}

void Painter::PaintCaret(const DrawItem& item, SDL_FPoint textEnd, float lineHeight) {
    const float width = std::max(2.0f, item.fontPixels / 14);
    const SDL_FRect caret{textEnd.x + 1, textEnd.y - lineHeight, width, lineHeight};
    SDL_SetRenderDrawColor(renderer_, Channel(item.color.r), Channel(item.color.g), Channel(item.color.b), 255);
    SDL_RenderFillRectF(renderer_, &caret);
}

SDL_Texture* Painter::TextureOf(const SpritePtr& sprite) {
    SpriteTexture& entry = sprites_[sprite.get()];
    // The same address may belong to a newer sprite once the old one is gone.
    if (entry.texture && entry.owner.lock() == sprite) return entry.texture;
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    entry = {};
    const auto* sdlSprite = dynamic_cast<const SdlSprite*>(sprite.get());
    // A sprite drawn for the first time is decoded here, unless it is decoding in the background.
    SDL_Surface* pixels = sdlSprite ? sdlSprite->surface() : nullptr;
    if (!pixels) return nullptr;
    entry.owner = sprite;
    entry.texture = SDL_CreateTextureFromSurface(renderer_, pixels);
    if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    return entry.texture;
}

const Painter::TextTexture* Painter::TextureOf(const std::string& text, TTF_Font* font, bool bold, int pixels,
                                               int wrapWidth, int horizontalAlign) {
    TextTexture& entry = texts_[TextKey{text, pixels, bold, wrapWidth, horizontalAlign}];
    entry.lastFrame = frame_;
    if (entry.texture) return &entry;
    TTF_SetFontWrappedAlign(font, horizontalAlign < 0   ? TTF_WRAPPED_ALIGN_LEFT
                                  : horizontalAlign > 0 ? TTF_WRAPPED_ALIGN_RIGHT
                                                        : TTF_WRAPPED_ALIGN_CENTER);
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                         static_cast<Uint32>(wrapWidth));
    if (!surface) return nullptr;
    entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    entry.width = surface->w;
    entry.height = surface->h;
    SDL_FreeSurface(surface);
    if (!entry.texture) return nullptr;
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    return &entry;
}

void Painter::ForgetUnusedTexts() {
    // Texts that change every frame (money, timers) would otherwise pile up.
    std::erase_if(texts_, [&](auto& entry) {
        if (entry.second.lastFrame == frame_) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

}  // namespace engine::sdl
