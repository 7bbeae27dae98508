/*
 * Tracks whether a press is held, picks the tint from that, and fires onClick only while
 * interactable.
 */
#include "platform/ui.h"

namespace engine {

namespace {
constexpr float kShade = 0.78f;
}

Color Button::stateTint() const {
    // Tested before the press, so a button disabled while held looks disabled at once.
    if (!interactable) return {kShade, kShade, kShade, 0.5f};
    if (pressed_) return {kShade, kShade, kShade, 1};
    return Color::White();
}

void Button::OnPointerDown(const PointerEventData&) { pressed_ = interactable; }

void Button::OnPointerUp(const PointerEventData&) { pressed_ = false; }

void Button::OnPointerExit(const PointerEventData&) { pressed_ = false; }

void Button::OnPointerClick(const PointerEventData&) {
    if (interactable) onClick.Invoke();
}

}  // namespace engine
