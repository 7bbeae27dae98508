// A start that fails before the game's window opens, told on the screen: a player who started the
// game from the desktop's menu sees nothing of what it writes on standard error.
#pragma once

#include <string>

namespace engine::sdl {

// Shows `text` in a box titled `title`, and waits until the player closes it. Shows nothing where
// no display is named or the video driver shows no windows (a headless machine, a test), nor when
// the system cannot draw the box.
void ShowErrorBox(const char* title, const std::string& text);

}  // namespace engine::sdl
