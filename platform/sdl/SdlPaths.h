// Where the program and the player's data live, as SDL finds them on each platform.
#pragma once

#include <string>

namespace engine::sdl {

// The folder of the running executable, with no trailing slash.
std::string BasePath();
// The per-user folder for the save file, created when missing; empty when the system has none.
std::string PrefPath(const char* organisation, const char* application);

}  // namespace engine::sdl
