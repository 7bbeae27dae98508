#pragma once

#include "platform/engine.h"

namespace revstand {

// The title screen's logo hangs from the canvas's top edge: its centre this far below it, at this
// size, in canvas units. The window's first picture shows it in the same place.
inline constexpr engine::Vec2 kLogoAt{0, -180};
inline constexpr engine::Vec2 kLogoSize{578, 255};

// Builds the title screen into the engine's active scene.
void BuildIntroScene();

}  // namespace revstand
