/*
 * Turns key events that arrive at any time into a state that holds still for a frame, and keeps
 * the game's latest rumble until it is taken.
 */
#include "platform/core/InputState.h"

#include <utility>

namespace engine {

void InputState::QueueKey(Key key, bool down) {
    if (key != Key::Count) queued_.push_back({key, down});
}

void InputState::BeginFrame() {
    wentDown_.fill(false);
    wentUp_.fill(false);
    for (const KeyEvent& e : queued_) {
        const std::size_t i = Index(e.key);
        // A repeated press of a held key makes no new edge.
        if (e.down && !held_[i]) {
            held_[i] = true;
            wentDown_[i] = true;
        } else if (!e.down && held_[i]) {
            held_[i] = false;
            wentUp_[i] = true;
        }
    }
    queued_.clear();
}

void InputState::ReleaseHeldKeys() {
    // Replaying the queue over the held keys finds how each will end up, so a press still waiting
    // is released too, and a key already due to go up gets no second event.
    std::array<bool, kKeys> down = held_;
    for (const KeyEvent& e : queued_) down[Index(e.key)] = e.down;
    for (std::size_t i = 0; i < kKeys; ++i) {
        if (down[i]) queued_.push_back({static_cast<Key>(i), false});
    }
}

void InputState::Rumble(RumbleRequest request) {
    pendingRumble_ = request;
    lastRumble_ = request;
    ++rumbleCount_;
}

std::optional<InputState::RumbleRequest> InputState::TakeRumble() {
    return std::exchange(pendingRumble_, std::nullopt);
}

}  // namespace engine
