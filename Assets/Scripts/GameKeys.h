#pragma once

#include "platform/engine.h"

namespace revstand::GameKeys {

// What the keys and the gamepad's buttons do, in one place: each action is the keyboard's keys and
// the pad's buttons that do the same thing. `edge` is Input::GetKeyDown, GetKeyUp or GetKey.
// While something covers the screen (Covered), its game keys are not pressed: only Back, which
// closes a popup, and letting go, so that a throttle held when a popup opens is let go as usual.
using Edge = bool (*)(engine::Key);

bool Throttle(Edge edge);  // Up or W; the pad's south button or right trigger
bool Back();               // Escape; the pad's east button
bool Pop();                // the pad's west button (the screen's flame button)
bool PrevPage();           // Left; the pad's left shoulder
bool NextPage();           // Right; the pad's right shoulder

// A popup, a code field being typed in, or a full-screen ad (the game's time stopped under it).
bool Covered();

}  // namespace revstand::GameKeys
