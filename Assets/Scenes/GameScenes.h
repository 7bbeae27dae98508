// The game's scenes and templates, registered with the running engine.
#pragma once

#include <string_view>

namespace revstand {

// Registers the three scenes and every template. Call once, after the engine is made.
void RegisterGame();
// Where the game starts when the command line names no scene.
std::string_view FirstScene();

}  // namespace revstand
