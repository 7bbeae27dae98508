// Whether what SDL opens can be seen: a display to open it on, and a video driver that shows it.
#pragma once

namespace engine::sdl {

// A display is named (DISPLAY, WAYLAND_DISPLAY), or SDL is told which driver to use.
bool HasDisplay();
// Drivers that open no visible window (dummy, offscreen): what opens there is never seen.
bool IsInvisibleDriver(const char* driver);

}  // namespace engine::sdl
