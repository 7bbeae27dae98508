#include "platform/sdl/Painter.h"

#include <cstddef>
#include <cstdint>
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
    : renderer_(renderer),
      textureFormat_(TextureFormatFor(renderer)),
      screenFormat_(SDL_AllocFormat(textureFormat_)),
      painting_(*this) {
    SDL_Texture* white = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    const Uint32 pixel = 0xFFFFFFFF;
    SDL_UpdateTexture(white, nullptr, &pixel, 4);
    white_ = std::make_unique<SdlTexture>(white, 1, 1);
}

Painter::~Painter() { SDL_FreeFormat(screenFormat_); }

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

std::unique_ptr<PaintApi::Texture> Painter::MakeScaledCopy(const Texture& texture, const Scaling& scaling, Rgba tint) {
    // Room to grow by a quarter, so that a growing picture is made again in the same texture.
    const int width = scaling.shown.width, height = scaling.shown.height;
    const int roomWidth = width + width / 4 + 8, roomHeight = height + height / 4 + 8;
    SDL_Texture* copy =
        SDL_CreateTexture(renderer_, textureFormat_, SDL_TEXTUREACCESS_STREAMING, roomWidth, roomHeight);
    if (!copy) return nullptr;
    auto made = std::make_unique<SdlTexture>(copy, roomWidth, roomHeight);
    if (!RedoScaledCopy(*made, texture, scaling, tint)) return nullptr;
    return made;
}

bool Painter::RedoScaledCopy(Texture& copy, const Texture& texture, const Scaling& scaling, Rgba tint) {
    const SDL_Surface* source = static_cast<const SdlTexture&>(texture).pixels();
    const Box& shown = scaling.shown;
    if (!source || source->format->format != SDL_PIXELFORMAT_RGBA32 || shown.width > copy.width() ||
        shown.height > copy.height())
        return false;
    void* pixels = nullptr;
    int pitch = 0;
    const SDL_Rect corner{0, 0, shown.width, shown.height};
    if (SDL_LockTexture(static_cast<SdlTexture&>(copy).texture(), &corner, &pixels, &pitch) != 0) return false;
    ScaleAndTint(*source, scaling, static_cast<Uint8*>(pixels), pitch, tint);
    SDL_UnlockTexture(static_cast<SdlTexture&>(copy).texture());
    return true;
}

void Painter::ScaleAndTint(const SDL_Surface& source, const Scaling& scaling, Uint8* target, int pitch, Rgba tint) {
    // The nearest texel to each pixel's centre in SDL's own steps of 1/65536 over the whole
    // picture, so that a copy of some of its pixels shows the texels SDL_BlitScaled would put there
    // scaling it all; each channel times its tint, over 255, truncated, as the renderer modulates one.
    const auto texel = [](int pixel, int texels, int pixels) {
        const std::int64_t step = (std::int64_t{texels} << 16) / pixels;
        return static_cast<int>((step / 2 + pixel * step) >> 16);
    };
    // Copies, which the pixels written cannot alias, keep the loops tight.
    const Box part = scaling.part, shown = scaling.shown;
    columns_.resize(static_cast<std::size_t>(shown.width));
    for (int x = 0; x < shown.width; ++x)
        columns_[static_cast<std::size_t>(x)] = 4 * (part.x + texel(shown.x + x, part.width, scaling.width));
    const SDL_PixelFormat& format = *screenFormat_;
    const Uint32 r = tint.r, g = tint.g, b = tint.b, a = tint.a;
    for (int y = 0; y < shown.height; ++y) {
        const int row = part.y + texel(shown.y + y, part.height, scaling.height);
        const Uint8* from = static_cast<const Uint8*>(source.pixels) + static_cast<std::ptrdiff_t>(row) * source.pitch;
        auto* to = reinterpret_cast<Uint32*>(target + static_cast<std::ptrdiff_t>(y) * pitch);
        for (int x = 0; x < shown.width; ++x) {
            const Uint8* p = from + columns_[static_cast<std::size_t>(x)];
            to[x] = (p[0] * r / 255) << format.Rshift | (p[1] * g / 255) << format.Gshift |
                    (p[2] * b / 255) << format.Bshift | (p[3] * a / 255) << format.Ashift;
        }
    }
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
