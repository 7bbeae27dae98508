// Where the program lives, as SDL finds it on each platform.
#pragma once

#include <string>

namespace engine::sdl {

// The folder of the running executable, with no trailing slash.
std::string BasePath();

}  // namespace engine::sdl
