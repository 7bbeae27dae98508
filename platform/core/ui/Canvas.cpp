#include <algorithm>

#include "platform/ui.h"

namespace engine {

namespace {
constexpr float kViewAspect = 9.0f / 16;  // the phone in portrait that the game is laid out for
}  // namespace

Rect ViewRect(int screenWidth, int screenHeight) {
    const float width = static_cast<float>(screenWidth), height = static_cast<float>(screenHeight);
    const float viewWidth = std::min(width, height * kViewAspect);
    return {(width - viewWidth) / 2, 0, viewWidth, height};
}

Rect ViewRect() { return ViewRect(App::screenWidth(), App::screenHeight()); }

// The reference screen fits inside the screen whole: a taller screen gives the canvas more height;
// a wider one leaves bands beside it, so that nothing is laid out where a phone has no screen.
float Canvas::scaleFactor() const {
    return std::min(static_cast<float>(App::screenWidth()) / referenceResolution.x,
                    static_cast<float>(App::screenHeight()) / referenceResolution.y);
}

Vec2 Canvas::size() const { return {referenceResolution.x, static_cast<float>(App::screenHeight()) / scaleFactor()}; }

void Canvas::Awake() { FollowScreen(); }

void Canvas::Update() { FollowScreen(); }

void Canvas::FollowScreen() {
    const float scale = scaleFactor();
    transform().localPosition = {static_cast<float>(App::screenWidth()) / 2,
                                 static_cast<float>(App::screenHeight()) / 2, 0};
    transform().localScale = {scale, scale, 1};
    RectTransform* rectTransform = gameObject().GetComponent<RectTransform>();
    if (!rectTransform) rectTransform = gameObject().AddComponent<RectTransform>();
    rectTransform->anchorMin = rectTransform->anchorMax = rectTransform->pivot = {0.5f, 0.5f};
    rectTransform->sizeDelta = size();
}

}  // namespace engine
