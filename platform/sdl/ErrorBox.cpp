#include "platform/sdl/ErrorBox.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/sdl/DisplayCheck.h"

namespace engine::sdl {

void ShowErrorBox(const char* title, const std::string& text) {
    if (!HasDisplay() || IsInvisibleDriver(std::getenv("SDL_VIDEODRIVER"))) return;
    // SDL needs no initialising for it; a box it cannot show leaves standard error to tell.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, text.c_str(), nullptr);
}

}  // namespace engine::sdl
