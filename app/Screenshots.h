// The frame as a picture: a script's screenshot, and F12's shot into the player's pictures folder.
#pragma once

#include <string>

#include "platform/core/Engine.h"
#include "platform/sdl/OffscreenFrame.h"

namespace revstand::app {

// Draws the current frame with the software renderer. The pictures asked for in the background
// are all there first, so that the same script gives the same picture however fast the worker is.
void PaintScreenshot(engine::sdl::OffscreenFrame& picture);

// Where F12's screenshot goes: the player's pictures folder (engine::posix::PicturesFolder), in
// a "Rev Stand" folder, named after the moment (revstand-20260102-153045.png; a shot finding the
// name taken adds -2, -3 ... before the extension). Made with the folder; throws
// std::runtime_error when no pictures folder is known or it cannot be made.
std::string ScreenshotPathInPictures();

// F12's shot, into a file of its own there, never over an earlier shot of the same second, nor
// through a link planted at its name. Gives the file's name; throws std::exception when it fails.
std::string SaveScreenshotInPictures(const engine::Engine& engine);

}  // namespace revstand::app
