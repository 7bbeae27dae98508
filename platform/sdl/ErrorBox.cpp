#include "platform/sdl/ErrorBox.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "platform/sdl/DisplayCheck.h"

namespace engine::sdl {

void ShowErrorBox(const char* title, const std::string& text) {
    if (!HasDisplay() || IsInvisibleDriver(std::getenv("SDL_VIDEODRIVER"))) return;
    // SDL needs no initialising for it; a box it cannot show leaves standard error to tell, and
    // says why there too.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, text.c_str(), nullptr) != 0)
        std::fprintf(stderr, "revstand: the message could not be shown on screen: %s\n", SDL_GetError());
}

}  // namespace engine::sdl
