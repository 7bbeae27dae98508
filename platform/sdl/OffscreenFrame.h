// A screen in memory, painted by SDL's software renderer: the headless program's screenshots.
// It needs no window and no video driver, and the same draw list gives the same pixels.
#pragma once

#include <SDL.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/core/draw/DrawList.h"
#include "platform/sdl/Painter.h"

namespace engine::sdl {

class OffscreenFrame {
public:
    OffscreenFrame(int width, int height);  // throws std::runtime_error
    ~OffscreenFrame();
    OffscreenFrame(const OffscreenFrame&) = delete;
    OffscreenFrame& operator=(const OffscreenFrame&) = delete;

    void Paint(const DrawList& list);
    // Throws std::runtime_error naming the file when it cannot be written.
    void SavePng(const std::string& path) const;
    // The same into a file already open for writing, which stays open; `name` names it.
    void SavePng(std::FILE* file, const std::string& name) const;
    // RGBA of a pixel, origin top-left as on the saved picture.
    SDL_Color PixelAt(int x, int y) const;
    const Painter& painter() const { return *painter_; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
};

}  // namespace engine::sdl
