// A sprite as SDL holds it: the picture's pixels in memory, ready to become a texture.
#pragma once

#include <SDL.h>

#include <string>
#include <string_view>

#include "platform/engine.h"

namespace engine::sdl {

class SdlSprite final : public Sprite {
public:
    // Takes ownership of `surface`.
    SdlSprite(std::string key, SDL_Surface* surface);
    ~SdlSprite() override;
    SdlSprite(const SdlSprite&) = delete;
    SdlSprite& operator=(const SdlSprite&) = delete;
    SDL_Surface* surface() const { return surface_; }

    // Loads `<assetDir>/sprites/<key>.png`; null with the reason in `error`.
    static SpritePtr Load(const std::string& assetDir, std::string_view key, std::string& error);

private:
    SDL_Surface* surface_;
};

}  // namespace engine::sdl
