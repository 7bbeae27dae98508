// The keyboard as the game reads it: which keys are held, and which went down or up this frame.
#pragma once

#include <array>
#include <vector>

#include "platform/engine.h"

namespace engine {

class InputState {
public:
    // From the backend or the script, at any time; takes effect at the next frame's input step.
    void QueueKey(Key key, bool down);
    // Step 2 of the frame: forget last frame's edges, apply what was queued, in order.
    void BeginFrame();
    // Every key that is down, or queued to go down, goes up at the next input step, as if the
    // fingers lifted: the window lost the keyboard and will not hear them lifted.
    void ReleaseHeldKeys();

    bool held(Key key) const { return held_[Index(key)]; }
    bool wentDown(Key key) const { return wentDown_[Index(key)]; }
    bool wentUp(Key key) const { return wentUp_[Index(key)]; }

private:
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count) + 1;
    struct KeyEvent {
        Key key;
        bool down;
    };
    std::vector<KeyEvent> queued_;
    std::array<bool, kKeys> held_{};
    std::array<bool, kKeys> wentDown_{};
    std::array<bool, kKeys> wentUp_{};
};

}  // namespace engine
