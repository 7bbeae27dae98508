#include "platform/ui.h"

namespace engine {

float Canvas::scaleFactor() const { return static_cast<float>(App::screenWidth()) / referenceResolution.x; }

void Canvas::Awake() { FollowScreen(); }

void Canvas::Update() { FollowScreen(); }

void Canvas::FollowScreen() {
    const float scale = scaleFactor();
    const auto width = static_cast<float>(App::screenWidth());
    const auto height = static_cast<float>(App::screenHeight());
    transform().localPosition = {width / 2, height / 2, 0};
    transform().localScale = {scale, scale, 1};
    RectTransform* rectTransform = gameObject().GetComponent<RectTransform>();
    if (!rectTransform) rectTransform = gameObject().AddComponent<RectTransform>();
    rectTransform->anchorMin = rectTransform->anchorMax = rectTransform->pivot = {0.5f, 0.5f};
    // The width always fits; a taller screen gets more canvas height.
    rectTransform->sizeDelta = {referenceResolution.x, height / scale};
}

}  // namespace engine
