/*
 * Paints draw lists through a Painter into a surface in memory, which the PNG and pixel readers
 * then read directly.
 */
#include "platform/sdl/OffscreenFrame.h"

#include <stdexcept>

#include "platform/core/LogBuffer.h"
#include "platform/sdl/PngFile.h"

namespace engine::sdl {

OffscreenFrame::OffscreenFrame(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) throw std::runtime_error(std::string("cannot make an offscreen frame: ") + SDL_GetError());
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        // The destructor does not run when a constructor throws, so the surface is freed here.
        SDL_FreeSurface(surface_);
        throw std::runtime_error(std::string("cannot start the software renderer: ") + SDL_GetError());
    }
    painter_ = std::make_unique<Painter>(renderer_);
}

OffscreenFrame::~OffscreenFrame() {
    // The painter's textures belong to the renderer, which draws into the surface, so each goes
    // before what it uses.
    painter_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

void OffscreenFrame::Paint(const DrawList& list) {
    painter_->Paint(list);
    // SDL may queue draw commands; the flush puts them into the surface before anything reads it.
    SDL_RenderFlush(renderer_);
}

void OffscreenFrame::SavePng(const std::string& path) const {
    std::string error;
    // SDL's reason names the file too.
    if (!sdl::SavePng(surface_, path, error))
        throw std::runtime_error("cannot write " + Quoted(path, path.size()) + ": " + Printable(error, error.size()));
}

void OffscreenFrame::SavePng(std::FILE* file, const std::string& name) const {
    std::string error;
    if (!sdl::SavePng(surface_, file, error)) throw std::runtime_error("cannot write '" + name + "': " + error);
}

SDL_Color OffscreenFrame::PixelAt(int x, int y) const {
    // Rows lie pitch bytes apart and pixels four, so (3, 2) starts at 2 * pitch + 12.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    const Uint8* p = row + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace engine::sdl
