#include "platform/sdl/Painter.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/SdlSprite.h"

namespace engine::sdl {

namespace {

void Modulate(SDL_Texture* texture, Color color) {
    SDL_SetTextureColorMod(texture, ColorByte(color.r), ColorByte(color.g), ColorByte(color.b));
    SDL_SetTextureAlphaMod(texture, ColorByte(color.a));
}

SDL_RendererFlip Flip(const DrawItem& item) {
    return static_cast<SDL_RendererFlip>((item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0));
}

// The format of the screen's pixels with an alpha channel: textures in it are copied to the
// software renderer's screen without converting each pixel, and blended on SDL's fast paths.
Uint32 TextureFormatFor(SDL_Renderer* renderer) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    const Uint32 screen = window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_RGBA32};
    switch (screen) {
        case SDL_PIXELFORMAT_ARGB8888:
        case SDL_PIXELFORMAT_RGB888: return SDL_PIXELFORMAT_ARGB8888;
        case SDL_PIXELFORMAT_ABGR8888:
        case SDL_PIXELFORMAT_BGR888: return SDL_PIXELFORMAT_ABGR8888;
        default: return SDL_PIXELFORMAT_RGBA32;
    }
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer), textureFormat_(TextureFormatFor(renderer)) {
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    const Uint32 pixel = 0xFFFFFFFF;
    SDL_UpdateTexture(white_, nullptr, &pixel, 4);
    SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
}

Painter::~Painter() {
    for (auto& [key, entry] : sprites_) SDL_DestroyTexture(entry.texture);
    for (auto& [key, entry] : texts_) SDL_DestroyTexture(entry.texture);
    for (auto& [key, entry] : sized_) SDL_DestroyTexture(entry.texture);
    SDL_DestroyTexture(white_);
}

void Painter::Paint(const DrawList& list) {
    ++frame_;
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
    ForgetUnused();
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
    // Blending at alpha 0 leaves every pixel as it was.
    if (ColorByte(item.color.a) == 0) return;
    const SpriteTexture* entry = item.sprite ? TextureOf(item.sprite) : nullptr;
    // A sprite whose pixels are not there (still decoding, or undecodable) draws nothing; only a
    // picture without a sprite is a flat rectangle.
    if (item.sprite && !entry) return;
    const bool upright = IsUpright(item.angle);
    if (!entry && upright) return PaintSolid(item, target, SDL_Color{255, 255, 255, 255});
    if (entry && entry->traits.solid && upright) return PaintSolid(item, target, entry->traits.colour);
    if (!entry) {
        Modulate(white_, item.color);
        SDL_RenderCopyExF(renderer_, white_, nullptr, &target, -item.angle, nullptr, Flip(item));
        return;
    }
    SDL_Rect source;
    const SDL_Rect* part = nullptr;
    if (item.source) {
        source = {static_cast<int>(item.source->x), static_cast<int>(item.source->y),
                  std::max(1, static_cast<int>(item.source->width)),
                  std::max(1, static_cast<int>(item.source->height))};
        part = &source;
    }
    PaintPixels({entry->texture, entry->pixels, entry->id, entry->traits.opaque}, part, target, item.color, item.angle,
                Flip(item));
}

// A picture of one colour (or a flat rectangle, white) as a fill in that colour times the item's.
void Painter::PaintSolid(const DrawItem& item, const SDL_FRect& target, SDL_Color colour) {
    // The same products the texture's colour and alpha modulation would give.
    const auto times = [](Uint8 a, float b) { return static_cast<Uint8>(a * ColorByte(b) / 255); };
    SDL_SetRenderDrawColor(renderer_, times(colour.r, item.color.r), times(colour.g, item.color.g),
                           times(colour.b, item.color.b), times(colour.a, item.color.a));
    SDL_RenderFillRectF(renderer_, &target);
}

void Painter::PaintPixels(const Pixels& pixels, const SDL_Rect* part, const SDL_FRect& target, Color color, float angle,
                          SDL_RendererFlip flip) {
    const SDL_Color tint{ColorByte(color.r), ColorByte(color.g), ColorByte(color.b), ColorByte(color.a)};
    // Opaque pixels at full alpha come out the same whether blended or copied.
    const SDL_BlendMode blend = pixels.opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    // The renderer truncates the target's corner and size.
    const int width = static_cast<int>(target.w), height = static_cast<int>(target.h);
    if (IsUpright(angle) && flip == SDL_FLIP_NONE && width > 0 && height > 0) {
        // Scaled and tinted once, then copied pixel for pixel each frame: the software renderer
        // would scale it again into a new surface, and modulate it pixel by pixel in plain C.
        const SDL_Rect whole{0, 0, pixels.surface->w, pixels.surface->h};
        if (SDL_Texture* sized = SizedTextureOf(pixels, part ? *part : whole, width, height, tint)) {
            SDL_SetTextureBlendMode(sized, blend);
            SDL_RenderCopyF(renderer_, sized, nullptr, &target);
            return;
        }
    }
    SDL_SetTextureColorMod(pixels.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(pixels.texture, tint.a);
    SDL_SetTextureBlendMode(pixels.texture, blend);
    SDL_RenderCopyExF(renderer_, pixels.texture, part, &target, -angle, nullptr, flip);
}

SDL_Texture* Painter::SizedTextureOf(const Pixels& pixels, const SDL_Rect& part, int width, int height,
                                     SDL_Color tint) {
    const Uint32 packed = Uint32{tint.r} << 24 | Uint32{tint.g} << 16 | Uint32{tint.b} << 8 | tint.a;
    SizedTexture& sized = sized_[SizedKey{pixels.id, part.x, part.y, part.w, part.h, width, height, packed}];
    sized.lastFrame = frame_;
    if (sized.texture) return sized.texture;
    SDL_Surface* source = pixels.surface;
    if (source->format->format != SDL_PIXELFORMAT_RGBA32) return nullptr;
    // Nearest pixel without blending, as the renderer scales a texture it is given.
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(source->pixels, source->w, source->h, 32, source->pitch,
                                                           SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Rect from = part;
    if (view && scaled && SDL_SetSurfaceBlendMode(view, SDL_BLENDMODE_NONE) == 0 &&
        SDL_BlitScaled(view, &from, scaled, nullptr) == 0) {
        // The renderer's modulation: each channel times its tint, over 255, truncated.
        const Uint8 mod[4] = {tint.r, tint.g, tint.b, tint.a};
        if (packed != 0xFFFFFFFF) {
            for (int y = 0; y < height; ++y) {
                Uint8* p = static_cast<Uint8*>(scaled->pixels) + static_cast<std::ptrdiff_t>(y) * scaled->pitch;
                for (int i = 0; i < width * 4; ++i) p[i] = static_cast<Uint8>(p[i] * mod[i % 4] / 255);
            }
        }
        sized.texture = TextureFrom(scaled);
    }
    SDL_FreeSurface(scaled);
    SDL_FreeSurface(view);
    return sized.texture;
}

void Painter::PaintText(const DrawItem& item) {
    if (!(item.textScale > 0)) return;
    const int pixels = std::max(1, static_cast<int>(std::lround(item.fontPixels)));
    TTF_Font* font = fonts_.Get(pixels, item.bold);
    const int wrapWidth = item.wrap ? std::max(1, static_cast<int>(item.size.x / item.textScale)) : 0;
    const TextTexture* text =
        item.text.empty() ? nullptr
                          : TextureOf(item.text, font, item.bold, pixels, wrapWidth, AnchorAcross(item.alignment));
    const Vec2 textSize = Vec2{text ? static_cast<float>(text->width) : 0,
                               static_cast<float>(text ? text->height : TTF_FontHeight(font))} *
                          item.textScale;
    const Vec2 offset{static_cast<float>(AnchorAcross(item.alignment)) * (item.size.x - textSize.x) / 2,
                      static_cast<float>(AnchorUp(item.alignment)) * (item.size.y - textSize.y) / 2};
    const Vec2 centre = item.centre + Turned(offset, item.angle);
    if (text && ColorByte(item.color.a) > 0) {
        const SDL_FRect target = ScreenRect(centre, textSize);
        PaintPixels({text->texture, text->pixels.get(), text->id, false}, nullptr, target, item.color, item.angle,
                    SDL_FLIP_NONE);
    }
    if (item.caret) {
        const SDL_FRect box = ScreenRect(centre, textSize);
        PaintCaret(item, {box.x + box.w, box.y + box.h}, TTF_FontHeight(font) * item.textScale);
    }
}

void Painter::PaintCaret(const DrawItem& item, SDL_FPoint textEnd, float lineHeight) {
    const float width = std::max(2.0f, item.fontPixels / 14);
    const SDL_FRect caret{textEnd.x + 1, textEnd.y - lineHeight, width, lineHeight};
    SDL_SetRenderDrawColor(renderer_, ColorByte(item.color.r), ColorByte(item.color.g), ColorByte(item.color.b), 255);
    SDL_RenderFillRectF(renderer_, &caret);
}

const Painter::SpriteTexture* Painter::TextureOf(const SpritePtr& sprite) {
    SpriteTexture& entry = sprites_[sprite.get()];
    // The same address may belong to a newer sprite once the old one is gone.
    if (entry.texture && entry.owner.lock() == sprite) return &entry;
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    entry = {};
    const auto* sdlSprite = dynamic_cast<const SdlSprite*>(sprite.get());
    // A sprite drawn for the first time is decoded here, unless it is decoding in the background.
    SDL_Surface* pixels = sdlSprite ? sdlSprite->surface() : nullptr;
    if (!pixels) return nullptr;
    entry.owner = sprite;
    entry.texture = TextureFrom(pixels);
    if (!entry.texture) return nullptr;
    entry.pixels = pixels;
    entry.traits = sdlSprite->traits();
    entry.id = nextId_++;
    return &entry;
}

SDL_Texture* Painter::TextureFrom(SDL_Surface* pixels) {
    SurfacePtr converted;
    if (pixels->format->format != textureFormat_) {
        converted.reset(SDL_ConvertSurfaceFormat(pixels, textureFormat_, 0));
        if (!converted) return nullptr;
        pixels = converted.get();
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer_, textureFormat_, SDL_TEXTUREACCESS_STATIC, pixels->w, pixels->h);
    if (texture) SDL_UpdateTexture(texture, nullptr, pixels->pixels, pixels->pitch);
    return texture;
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
    // One pixel format for texts and pictures, so that both take the same ways to the screen.
    entry.pixels.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    SDL_FreeSurface(surface);
    if (!entry.pixels) return nullptr;
    entry.texture = TextureFrom(entry.pixels.get());
    entry.width = entry.pixels->w;
    entry.height = entry.pixels->h;
    entry.id = nextId_++;
    if (!entry.texture) return nullptr;
    return &entry;
}

void Painter::ForgetUnused() {
    // Texts that change every frame (money, timers) would otherwise pile up, and so would the
    // sizes a growing picture leaves behind, or those of a window before it was resized.
    std::erase_if(texts_, [&](auto& entry) {
        if (entry.second.lastFrame == frame_) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
    std::erase_if(sized_, [&](auto& entry) {
        if (entry.second.lastFrame == frame_) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
    // A picture nothing holds any more (the scene that showed it has gone) takes its texture along.
    std::erase_if(sprites_, [](auto& entry) {
        if (!entry.second.owner.expired()) return false;
        if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

}  // namespace engine::sdl
