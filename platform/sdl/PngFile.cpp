#include "platform/sdl/PngFile.h"

#include <SDL_image.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <mutex>
#include <vector>

namespace engine::sdl {

namespace {

// SDL_image writes a global of its own (the formats it has started) on every load and save, so its
// calls take turns. Only the decoding itself waits here: reading the file and converting the pixels
// do not. Constant-initialised, so that it outlives the sprite loader's worker, which may still be
// decoding while the program's statics go.
constinit std::mutex sdlImageTurn;

std::optional<std::vector<unsigned char>> ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return bytes;
}

DecodedPng Failure(std::string error) { return {nullptr, std::move(error)}; }

}  // namespace

DecodedPng DecodePng(const std::string& path) {
    const auto bytes = ReadWholeFile(path);
    if (!bytes) return Failure("cannot read " + path);
    SurfacePtr decoded;
    {
        const std::lock_guard turn(sdlImageTurn);
        SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        decoded.reset(source ? IMG_LoadPNG_RW(source) : nullptr);
        if (source) SDL_RWclose(source);
        if (!decoded) return Failure("cannot decode " + path + " (" + IMG_GetError() + ")");
    }
    SurfacePtr converted(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) return Failure("cannot convert " + path + " (" + SDL_GetError() + ")");
    // Made in RGBA32 just above. Only the pixels are read, never the surface's format record, which
    // SDL shares between surfaces and threads behind locks of its own.
    const PixelTraits traits =
        InspectRgba(static_cast<const std::uint8_t*>(converted->pixels), converted->w, converted->h, converted->pitch);
    return {std::move(converted), {}, traits};
}

PixelTraits InspectPixels(const SDL_Surface* surface) {
    if (!surface || surface->format->format != SDL_PIXELFORMAT_RGBA32) return {};
    return InspectRgba(static_cast<const std::uint8_t*>(surface->pixels), surface->w, surface->h, surface->pitch);
}

bool SavePng(SDL_Surface* surface, const std::string& path, std::string& error) {
    const std::lock_guard turn(sdlImageTurn);
    if (IMG_SavePNG(surface, path.c_str()) == 0) return true;
    error = IMG_GetError();
    return false;
}

bool SavePng(SDL_Surface* surface, std::FILE* file, std::string& error) {
    const std::lock_guard turn(sdlImageTurn);
    SDL_RWops* out = SDL_RWFromFP(file, SDL_FALSE);
    if (!out) {
        error = SDL_GetError();
        return false;
    }
    const bool saved = IMG_SavePNG_RW(surface, out, 0) == 0;
    if (!saved) error = IMG_GetError();
    SDL_RWclose(out);  // frees the stream's wrapper; the file stays open
    return saved;
}

}  // namespace engine::sdl
