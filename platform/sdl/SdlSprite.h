// A sprite as SDL holds it. Loading reads only the size from the file's header; the pixels are
// decoded the first time they are needed, on the main thread, unless a background decode brings
// them first (SdlSpriteLoader).
#pragma once

#include <SDL.h>

#include <string>

#include "platform/core/draw/FileSprite.h"
#include "platform/sdl/PngFile.h"

namespace engine::sdl {

class SdlSprite final : public FileSprite {
public:
    SdlSprite(std::string key, std::string path, PngSize size);

    // The pixels, decoded now if nothing has brought them yet. Null while a background decode runs,
    // and for a file that cannot be decoded (logged once, the first time).
    SDL_Surface* surface() const;
    // The background decode's pixels; main thread only. Dropped unless it is still awaited.
    void FinishBackgroundDecode(DecodedPng pixels) const;

private:
    void TakePixels(DecodedPng pixels) const;

    mutable SurfacePtr surface_;
};

}  // namespace engine::sdl
