// The game's two faces (regular and bold) opened at the pixel sizes the texts ask for.
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <utility>

namespace engine::sdl {

class FontLibrary {
public:
    FontLibrary();  // throws std::runtime_error when SDL_ttf cannot start
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Throws std::runtime_error naming the font file when it cannot be opened.
    TTF_Font* Get(int pixels, bool bold);

private:
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

}  // namespace engine::sdl
