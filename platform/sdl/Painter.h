// Paints a frame's draw list with an SDL renderer, keeping the textures of sprites and texts.
#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "platform/core/DrawList.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/PngFile.h"

namespace engine::sdl {

class Painter {
public:
    // The screen behind everything: the workshop's dark asphalt.
    static constexpr SDL_Color kBackground{0x15, 0x17, 0x1C, 0xFF};

    explicit Painter(SDL_Renderer* renderer);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Clears the target and draws the items in order; does not present.
    void Paint(const DrawList& list);

private:
    struct SpriteTexture {
        std::weak_ptr<const Sprite> owner;
        SDL_Texture* texture = nullptr;
        SDL_Surface* pixels = nullptr;  // the sprite's own, which it keeps while it lives
        PixelTraits traits;
        std::uint64_t id = 0;
    };
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        SurfacePtr pixels;  // RGBA32, for the sizes it is drawn at
        int width = 0, height = 0;
        std::uint64_t lastFrame = 0;
        std::uint64_t id = 0;
    };
    using TextKey = std::tuple<std::string, int, bool, int, int>;
    // Pixels to draw: the texture they came from, its whole picture, and which of the caches' ids
    // stands for it.
    struct Pixels {
        SDL_Texture* texture;
        SDL_Surface* surface;
        std::uint64_t id;
        bool opaque;
    };
    // A part of a picture scaled once to the size it is drawn at and tinted with its colour, kept
    // while it is drawn every frame: copied pixel for pixel, without the renderer's modulation.
    struct SizedTexture {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastFrame = 0;
    };
    using SizedKey = std::tuple<std::uint64_t, int, int, int, int, int, int, Uint32>;

    void Clip(const std::optional<Rect>& clip);
    void PaintPicture(const DrawItem& item);
    void PaintText(const DrawItem& item);
    void PaintCaret(const DrawItem& item, SDL_FPoint textEnd, float lineHeight);
    void PaintSolid(const DrawItem& item, const SDL_FRect& target, SDL_Color colour);
    // Draws `part` of `pixels` (all of it when null) over `target`, tinted with `color`.
    void PaintPixels(const Pixels& pixels, const SDL_Rect* part, const SDL_FRect& target, Color color, float angle,
                     SDL_RendererFlip flip);
    SDL_Texture* SizedTextureOf(const Pixels& pixels, const SDL_Rect& part, int width, int height, SDL_Color tint);
    const SpriteTexture* TextureOf(const SpritePtr& sprite);
    const TextTexture* TextureOf(const std::string& text, TTF_Font* font, bool bold, int pixels, int wrapWidth,
                                 int horizontalAlign);
    SDL_Texture* TextureFrom(SDL_Surface* pixels);
    void ForgetUnused();
    SDL_FRect ScreenRect(Vec2 centre, Vec2 size) const;

    SDL_Renderer* renderer_;
    Uint32 textureFormat_;  // of every texture made here
    FontLibrary fonts_;
    SDL_Texture* white_ = nullptr;  // one white pixel, for flat rectangles that are turned
    std::map<const Sprite*, SpriteTexture> sprites_;
    std::map<TextKey, TextTexture> texts_;
    std::map<SizedKey, SizedTexture> sized_;
    std::uint64_t nextId_ = 1;
    std::uint64_t frame_ = 0;
    int outputHeight_ = 0;
};

}  // namespace engine::sdl
