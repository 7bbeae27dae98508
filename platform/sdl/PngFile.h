// PNG files: the pixels through SDL_image, and writing a picture (the size from the header alone is
// the core's, PngHeader.h).
// Every function here may be called from any thread.
#pragma once

#include <SDL.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/draw/PixelTraits.h"
#include "platform/core/draw/PngHeader.h"

namespace engine::sdl {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// What decoding a file gave: its pixels, or null with the reason.
struct DecodedPng {
    SurfacePtr surface;
    std::string error;
    std::optional<PixelTraits> traits = std::nullopt;  // known at decode; absent when the decoder did not look
};

// The file's pixels in RGBA32, one pixel format for every picture so that blending is the same
// whatever the file held.
DecodedPng DecodePng(const std::string& path);
// Looks at every pixel of an RGBA32 surface; other formats are taken as translucent and varied.
PixelTraits InspectPixels(const SDL_Surface* surface);
// Throws nothing; false with the reason in `error`.
bool SavePng(SDL_Surface* surface, const std::string& path, std::string& error);
// The same into a file already open for writing, which stays open.
bool SavePng(SDL_Surface* surface, std::FILE* file, std::string& error);

}  // namespace engine::sdl
