// The keys the program answers itself, the same in the window, the browser's page and the
// headless program, each through the services its platform gives (core/Backend.h).
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Engine.h"

namespace revstand::app {

// Read after each frame, whose input step took the keys in: M mutes and unmutes the whole sound
// (unless a text field has the keys), the game's own sound and music settings untouched; F11 puts
// the window in full screen and back; the platform keeps both for the next start; F12 saves a
// screenshot and says where, in the log and on the screen after the shot; Ctrl+Q ends the game as
// closing the window does.
void AnswerProgramKeys(engine::Engine& engine);

// The game starts with the whole sound muted, as the player left it `when` ("at the last close"),
// and says so in the log.
void StartMuted(engine::Engine& engine, std::string_view when);

// A path as the player reads it: inside the home folder `home`, from "~" ("/home/ana/Pictures/x"
// is "~/Pictures/x"); elsewhere, or with no home, as it is.
std::string PathAsShown(std::string_view path, std::string_view home);

}  // namespace revstand::app
