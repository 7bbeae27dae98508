#include "platform/sdl/SdlSprite.h"

#include <SDL_image.h>

namespace engine::sdl {

SdlSprite::SdlSprite(std::string key, SDL_Surface* surface)
    : Sprite(std::move(key), surface->w, surface->h), surface_(surface) {}

SdlSprite::~SdlSprite() { SDL_FreeSurface(surface_); }

SpritePtr SdlSprite::Load(const std::string& assetDir, std::string_view key, std::string& error) {
    const std::string path = assetDir + "/sprites/" + std::string(key) + ".png";
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        error = "cannot read " + path + " (" + IMG_GetError() + ")";
        return nullptr;
    }
    // One pixel format for every picture, so that blending is the same whatever the file held.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!converted) {
        error = "cannot convert " + path + " (" + SDL_GetError() + ")";
        return nullptr;
    }
    return std::make_shared<SdlSprite>(std::string(key), converted);
}

}  // namespace engine::sdl
