/*
 * Looks up the main camera afresh at each call, accepting only an enabled, flagged one, and
 * derives the aspect from the current screen size.
 */
#include "platform/engine.h"

namespace engine {

float Camera::aspect() const {
    return static_cast<float>(App::screenWidth()) / static_cast<float>(App::screenHeight());
}

Camera* Camera::main() {
    return static_cast<Camera*>(FindComponentOfType([](ComponentBase* c) {
        const auto* camera = dynamic_cast<Camera*>(c);
        return camera && camera->isMain && camera->enabled;
    }));
}

}  // namespace engine
