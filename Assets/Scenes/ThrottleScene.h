#pragma once

namespace revstand {

// Builds the Throttle scene into the engine's active scene.
void BuildThrottleScene();

}  // namespace revstand
