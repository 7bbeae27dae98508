#include "platform/engine.h"
#include "platform/ui.h"

namespace engine {

// The view, not the screen: a window wider than a phone shows the world in a phone's shape.
float Camera::aspect() const {
    const Rect view = ViewRect();
    return view.height > 0 ? view.width / view.height : 1;
}

Camera* Camera::main() {
    return static_cast<Camera*>(FindComponentOfType([](ComponentBase* c) {
        const auto* camera = dynamic_cast<Camera*>(c);
        return camera && camera->isMain && camera->enabled;
    }));
}

}  // namespace engine
