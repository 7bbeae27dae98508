/*
 * Reads and writes the ambient light held by the current engine.
 */
#include "platform/core/Engine.h"

namespace engine::RenderSettings {

void SetAmbientLight(Color color) { Engine::Current().ambientLight = color; }

Color ambientLight() { return Engine::Current().ambientLight; }

}  // namespace engine::RenderSettings
