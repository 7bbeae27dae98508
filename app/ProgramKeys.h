// The keys the program answers itself, the same in the window, the browser's page and the
// headless program, each through the services its platform gives (core/Backend.h).
#pragma once

#include <string_view>

#include "platform/core/Engine.h"

namespace revstand::app {

// Read after each frame, whose input step took the keys in: M mutes and unmutes the whole sound
// (unless a text field has the keys), the game's own sound and music settings untouched; F11 puts
// the window in full screen and back; the platform keeps both for the next start; F12 saves a
// screenshot and says where in the log.
void AnswerProgramKeys(engine::Engine& engine);

// The game starts with the whole sound muted, as the player left it `when` ("at the last close"),
// and says so in the log.
void StartMuted(engine::Engine& engine, std::string_view when);

}  // namespace revstand::app
