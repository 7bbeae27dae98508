#include "platform/sdl/Painter.h"

#include <cstddef>
#include <utility>

#include "platform/sdl/PngFile.h"
#include "platform/sdl/SdlSprite.h"

namespace engine::sdl {

namespace {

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

SDL_FRect Target(const PaintApi::Area& area) { return {area.x, area.y, area.w, area.h}; }

}  // namespace

// An SDL texture and the RGBA32 pixels it was made from, which its scaled copies are made from:
// a sprite's own, kept by the sprite while it is drawn, or a text's, kept here. None for a scaled
// copy and the white pixel.
class Painter::SdlTexture final : public PaintApi::Texture {
public:
    SdlTexture(SDL_Texture* texture, int width, int height, SDL_Surface* pixels = nullptr, SurfacePtr own = nullptr)
        : Texture(width, height), texture_(texture), pixels_(pixels), own_(std::move(own)) {}
    ~SdlTexture() override { SDL_DestroyTexture(texture_); }
    SDL_Texture* texture() const { return texture_; }
    SDL_Surface* pixels() const { return pixels_; }

private:
    SDL_Texture* texture_;
    SDL_Surface* pixels_;
    SurfacePtr own_;
};

Painter::Painter(SDL_Renderer* renderer)
    : renderer_(renderer), textureFormat_(TextureFormatFor(renderer)), painting_(*this) {
    SDL_Texture* white = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    const Uint32 pixel = 0xFFFFFFFF;
    SDL_UpdateTexture(white, nullptr, &pixel, 4);
    white_ = std::make_unique<SdlTexture>(white, 1, 1);
}

Painter::~Painter() = default;

void Painter::Paint(const DrawList& list) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    painting_.Paint(list, width, height);
}

void Painter::Begin(int /*width*/, int /*height*/, Rgba background) {
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Painter::Clip(const std::optional<Box>& box) {
    if (!box) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_Rect area{box->x, box->y, box->width, box->height};
    SDL_RenderSetClipRect(renderer_, &area);
}

void Painter::Fill(const Area& area, Rgba colour) {
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
    const SDL_FRect target = Target(area);
    SDL_RenderFillRectF(renderer_, &target);
}

void Painter::Copy(const Texture& texture, const std::optional<Box>& part, const Area& area, Rgba tint, float angle,
                   bool flipX, bool flipY, bool blend) {
    SDL_Texture* sdlTexture = static_cast<const SdlTexture&>(texture).texture();
    SDL_SetTextureColorMod(sdlTexture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(sdlTexture, tint.a);
    SDL_SetTextureBlendMode(sdlTexture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    const SDL_Rect source = part ? SDL_Rect{part->x, part->y, part->width, part->height} : SDL_Rect{};
    const SDL_FRect target = Target(area);
    const auto flip =
        static_cast<SDL_RendererFlip>((flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0));
    // SDL turns clockwise on its y-down screen.
    SDL_RenderCopyExF(renderer_, sdlTexture, part ? &source : nullptr, &target, -angle, nullptr, flip);
}

void Painter::Finish() { SDL_RenderSetClipRect(renderer_, nullptr); }

const PaintApi::Texture& Painter::White() { return *white_; }

PaintApi::SpriteTexture Painter::MakeSpriteTexture(const Sprite& sprite) {
    const auto* sdlSprite = dynamic_cast<const SdlSprite*>(&sprite);
    // A sprite drawn for the first time is decoded here, unless it is decoding in the background.
    SDL_Surface* pixels = sdlSprite ? sdlSprite->surface() : nullptr;
    SDL_Texture* texture = pixels ? TextureFrom(pixels) : nullptr;
    if (!texture) return {};
    return {std::make_unique<SdlTexture>(texture, pixels->w, pixels->h, pixels), sdlSprite->traits()};
}

std::unique_ptr<PaintApi::Texture> Painter::MakeTextTexture(const std::string& text, int pixels, bool bold,
                                                            int wrapWidth, int horizontalAlign) {
    TTF_Font* font = fonts_.Get(pixels, bold);
    TTF_SetFontWrappedAlign(font, horizontalAlign < 0   ? TTF_WRAPPED_ALIGN_LEFT
                                  : horizontalAlign > 0 ? TTF_WRAPPED_ALIGN_RIGHT
                                                        : TTF_WRAPPED_ALIGN_CENTER);
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                          static_cast<Uint32>(wrapWidth));
    if (!surface) return nullptr;
    // One pixel format for texts and pictures, so that both take the same ways to the screen.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    SDL_FreeSurface(surface);
    SDL_Texture* texture = rgba ? TextureFrom(rgba.get()) : nullptr;
    if (!texture) return nullptr;
    SDL_Surface* kept = rgba.get();
    return std::make_unique<SdlTexture>(texture, kept->w, kept->h, kept, std::move(rgba));
}

float Painter::LineHeight(int pixels, bool bold) {
    return static_cast<float>(TTF_FontHeight(fonts_.Get(pixels, bold)));
}

std::unique_ptr<PaintApi::Texture> Painter::MakeScaledCopy(const Texture& texture, const Box& part, int width,
                                                           int height, Rgba tint) {
    SDL_Surface* source = static_cast<const SdlTexture&>(texture).pixels();
    if (!source || source->format->format != SDL_PIXELFORMAT_RGBA32) return nullptr;
    // Nearest pixel without blending, as the renderer scales a texture it is given.
    SurfacePtr view(SDL_CreateRGBSurfaceWithFormatFrom(source->pixels, source->w, source->h, 32, source->pitch,
                                                       SDL_PIXELFORMAT_RGBA32));
    SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_Rect from{part.x, part.y, part.width, part.height};
    if (!view || !scaled || SDL_SetSurfaceBlendMode(view.get(), SDL_BLENDMODE_NONE) != 0 ||
        SDL_BlitScaled(view.get(), &from, scaled.get(), nullptr) != 0)
        return nullptr;
    // The renderer's modulation: each channel times its tint, over 255, truncated.
    const Uint8 mod[4] = {tint.r, tint.g, tint.b, tint.a};
    if (tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255) {
        for (int y = 0; y < height; ++y) {
            Uint8* p = static_cast<Uint8*>(scaled->pixels) + static_cast<std::ptrdiff_t>(y) * scaled->pitch;
            for (int i = 0; i < width * 4; ++i) p[i] = static_cast<Uint8>(p[i] * mod[i % 4] / 255);
        }
    }
    SDL_Texture* copy = TextureFrom(scaled.get());
    if (!copy) return nullptr;
    return std::make_unique<SdlTexture>(copy, width, height);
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

}  // namespace engine::sdl
