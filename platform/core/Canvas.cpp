/*
 * Keeps a canvas centred on the screen and scaled to it. The whole placement is redone on waking
 * and at each update, so a change of screen size is followed without any event.
 */
#include <algorithm>

#include "platform/ui.h"

namespace engine {

// The reference screen fits inside the screen whole; the screen's extra length, in whichever
// direction, becomes extra canvas there.
float Canvas::scaleFactor() const {
    // A 1000 x 500 reference on a 2000 x 1500 screen gives min(2, 3) = 2, and size() then gives
    // 1000 x 750.
    return std::min(static_cast<float>(App::screenWidth()) / referenceResolution.x,
                    static_cast<float>(App::screenHeight()) / referenceResolution.y);
}

Vec2 Canvas::size() const {
    const float scale = scaleFactor();
    return {static_cast<float>(App::screenWidth()) / scale, static_cast<float>(App::screenHeight()) / scale};
}

void Canvas::Awake() { FollowScreen(); }

void Canvas::Update() { FollowScreen(); }

void Canvas::FollowScreen() {
    const float scale = scaleFactor();
    transform().localPosition = {static_cast<float>(App::screenWidth()) / 2, static_cast<float>(App::screenHeight()) / 2, 0};
    transform().localScale = {scale, scale, 1};
    RectTransform* rectTransform = gameObject().GetComponent<RectTransform>();
    if (!rectTransform) rectTransform = gameObject().AddComponent<RectTransform>();
    rectTransform->anchorMin = rectTransform->anchorMax = rectTransform->pivot = {0.5f, 0.5f};
    // In canvas units: multiplied by the local scale it covers the screen exactly.
    rectTransform->sizeDelta = size();
}

}  // namespace engine
