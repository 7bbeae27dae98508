#include "Assets/Scripts/Functions.h"

#include "platform/engine.h"

namespace revstand {

using namespace engine;

std::string Functions::GetScreenAspectRatio() {
    const Camera* camera = Camera::main();
    // Without a main camera the screen itself has the same shape.
    const float aspect =
        camera ? camera->aspect() : static_cast<float>(App::screenWidth()) / static_cast<float>(App::screenHeight());
    return aspect <= 0.5f ? "18:9" : "16:9";
}

}  // namespace revstand
