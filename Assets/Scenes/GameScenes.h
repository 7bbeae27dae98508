// The game's scenes and templates, registered with the running engine.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace revstand {

// Registers the three scenes and every template. Call once, after the engine is made.
void RegisterGame();
// The scenes RegisterGame registers, in the order the player meets them.
std::vector<std::string> SceneNames();
// Where the game starts when the command line names no scene.
std::string_view FirstScene();
// The program is closing, with the engine still there: says what the player would lose.
void CloseGame();

}  // namespace revstand
