#include "platform/ui.h"

namespace engine {

float Canvas::scaleFactor() const { return static_cast<float>(App::screenWidth()) / referenceResolution.x; }

Vec2 Canvas::size() const {
    return {referenceResolution.x, static_cast<float>(App::screenHeight()) / scaleFactor()};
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
    rectTransform->sizeDelta = size();
}

}  // namespace engine
