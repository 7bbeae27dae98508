// Small PNG pictures made at test time, so that tests need none of the game's art.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/sdl/PngFile.h"

namespace testsupport {

// Writes a width x height PNG whose pixel (x, y), origin top-left, is `rgba(x, y)` (0xRRGGBBAA).
inline void WritePicture(const std::filesystem::path& file, int width, int height,
                         const std::function<std::uint32_t(int x, int y)>& rgba) {
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t c = rgba(x, y);
            for (int i = 0; i < 4; ++i) row[x * 4 + i] = static_cast<std::uint8_t>(c >> (24 - 8 * i));
        }
    }
    std::string error;
    const bool saved = engine::sdl::SavePng(surface, file.string(), error);
    SDL_FreeSurface(surface);
    if (!saved) throw std::runtime_error("cannot write " + file.string() + ": " + error);
}

}  // namespace testsupport
