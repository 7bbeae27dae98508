// What the window shows the moment it opens, while the sound device opens and the first scene is
// built and started.
#pragma once

#include "platform/core/draw/DrawList.h"

namespace revstand::app {

// The loading picture with the logo where the title screen shows it, so that the title screen
// comes in round a logo that stays put.
engine::DrawList FirstPicture(int screenWidth, int screenHeight);

}  // namespace revstand::app
