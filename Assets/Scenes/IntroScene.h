#pragma once

namespace revstand {

// Builds the title screen into the engine's active scene.
void BuildIntroScene();

}  // namespace revstand
