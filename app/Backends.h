// The platform contract (platform/core/Backend.h) filled for the two native programs: the game in
// its window, and the headless one that tests and scripts drive.
#pragma once

#include <functional>
#include <string>

#include "app/GameAudio.h"
#include "platform/core/Backend.h"
#include "platform/core/Engine.h"
#include "platform/sdl/GameWindow.h"
#include "platform/sdl/WindowInput.h"

namespace revstand::app {

// Pictures decoded by SDL from the asset folder, the sound on the card, the pointer, the keys and
// the focus from the window's input, every frame drawn into the window, outside pages in the player's browser; F11
// fills the screen, F12 saves a screenshot, and `keepPreferences` keeps the window and the mute.
engine::Backend DesktopBackend(engine::Engine& engine, const std::string& assetDir, GameAudio& audio,
                               engine::sdl::GameWindow& window, engine::sdl::WindowInput& input,
                               std::function<void()> keepPreferences);

// The same pictures and sound, the sound rendered on the fixed clock; the input comes from the
// driver between frames, no frame is drawn but the screenshots asked for (F12's too), and outside
// pages are only recorded.
engine::Backend HeadlessBackend(const engine::Engine& engine, const std::string& assetDir, GameAudio& audio,
                                double step);

}  // namespace revstand::app
