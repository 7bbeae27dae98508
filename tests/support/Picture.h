// A saved picture (a screenshot), read back pixel by pixel.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/sdl/PngFile.h"

namespace testsupport {

class Picture {
public:
    // Read as the game reads its pictures, taking turns with any decode on the game's worker thread.
    explicit Picture(const std::string& png) {
        engine::sdl::DecodedPng decoded = engine::sdl::DecodePng(png);
        surface_ = decoded.surface.release();
        EXPECT_NE(surface_, nullptr) << decoded.error;
    }
    ~Picture() { SDL_FreeSurface(surface_); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }

    // The pixel as 0xRRGGBBAA, origin top-left.
    std::uint32_t At(float x, float y) const {
        if (!surface_) return 0;
        const auto* p = static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<int>(y) * surface_->pitch +
                        static_cast<int>(x) * 4;
        return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
    }

    // How many pixels differ from the same place in `other`.
    int CountDifferences(const Picture& other) const {
        int count = 0;
        for (int y = 0; y < height() && y < other.height(); ++y) {
            for (int x = 0; x < width() && x < other.width(); ++x) count += At(x, y) != other.At(x, y);
        }
        return count;
    }

private:
    SDL_Surface* surface_ = nullptr;
};

}  // namespace testsupport
