/*
 * Opens a font on the first request for its size and weight, then returns the same one until the
 * library is destroyed.
 */
#include "platform/sdl/FontLibrary.h"

#include <stdexcept>
#include <string>

namespace engine::sdl {

FontLibrary::FontLibrary() {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    TTF_Quit();
}

// The library keeps ownership: callers must not close the font.
TTF_Font* FontLibrary::Get(int pixels, bool bold) {
    const auto key = std::make_pair(pixels, bold);
    if (const auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    // The paths come from fontconfig when the build is configured.
    const char* path = bold ? REVSTAND_FONT_BOLD : REVSTAND_FONT_REGULAR;
    TTF_Font* font = TTF_OpenFont(path, pixels);
    if (!font) throw std::runtime_error(std::string("cannot open the font ") + path + ": " + TTF_GetError());
    fonts_.emplace(key, font);
    return font;
}

}  // namespace engine::sdl
