#include "platform/sdl/DisplayCheck.h"

#include <cstdlib>
#include <cstring>

namespace engine::sdl {

bool HasDisplay() {
    if (std::getenv("SDL_VIDEODRIVER")) return true;  // whoever set it knows which display they mean
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

bool IsInvisibleDriver(const char* driver) {
    return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}

}  // namespace engine::sdl
