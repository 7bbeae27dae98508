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
    };
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::uint64_t lastFrame = 0;
    };
    using TextKey = std::tuple<std::string, int, bool, int, int>;

    void Clip(const std::optional<Rect>& clip);
    void PaintPicture(const DrawItem& item);
    void PaintText(const DrawItem& item);
    void PaintCaret(const DrawItem& item, SDL_FPoint textEnd, float lineHeight);
    SDL_Texture* TextureOf(const SpritePtr& sprite);
    const TextTexture* TextureOf(const std::string& text, TTF_Font* font, bool bold, int pixels, int wrapWidth,
                                 int horizontalAlign);
    void ForgetUnusedTexts();
    SDL_FRect ScreenRect(Vec2 centre, Vec2 size) const;

    SDL_Renderer* renderer_;
    FontLibrary fonts_;
    SDL_Texture* white_ = nullptr;  // one white pixel, for flat rectangles that are turned
    std::map<const Sprite*, SpriteTexture> sprites_;
    std::map<TextKey, TextTexture> texts_;
    std::uint64_t frame_ = 0;
    int outputHeight_ = 0;
};

}  // namespace engine::sdl
