// The platform contract (platform/core/Backend.h) filled for the two programs: the game in its
// window, and the headless one that tests and scripts drive.
#pragma once

#include <string>

#include "app/GameAudio.h"
#include "platform/core/Backend.h"
#include "platform/core/Engine.h"
#include "platform/core/PointerRouter.h"
#include "platform/sdl/GameWindow.h"

namespace revstand::app {

// Pictures decoded by SDL from the asset folder, the sound on the card, the pointer and keys from
// the window, every frame drawn into it, outside pages in the player's browser.
engine::Backend DesktopBackend(const engine::Engine& engine, const std::string& assetDir, GameAudio& audio,
                               engine::PointerRouter& pointer, engine::sdl::GameWindow& window);

// The same pictures and sound, the sound rendered on the fixed clock; the pointer comes from the
// driver, no frame is drawn but the screenshots asked for, and outside pages are only recorded.
engine::Backend HeadlessBackend(const std::string& assetDir, GameAudio& audio, double step,
                                engine::PointerRouter& pointer);

}  // namespace revstand::app
