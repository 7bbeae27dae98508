#pragma once

namespace revstand {

// Registers "bikeIcon", the garage's card template.
void RegisterCardTemplate();
// Builds the garage into the engine's active scene.
void BuildBikesScene();

}  // namespace revstand
