// The keyboard and the gamepad as the game reads them: which keys are held, and which went down or up this frame.
#pragma once

#include <array>
#include <optional>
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

    // A rumble the game asked for: kept for the window's gamepads to play, and counted.
    struct RumbleRequest {
        float lowFrequency = 0;
        float highFrequency = 0;
        float seconds = 0;
    };
    void Rumble(RumbleRequest request);
    // The rumble asked for since the last call, if any (the latest wins); the window plays it.
    std::optional<RumbleRequest> TakeRumble();
    int rumbleCount() const { return rumbleCount_; }
    const std::optional<RumbleRequest>& lastRumble() const { return lastRumble_; }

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
    std::optional<RumbleRequest> pendingRumble_;
    std::optional<RumbleRequest> lastRumble_;
    int rumbleCount_ = 0;
    std::array<bool, kKeys> held_{};
    std::array<bool, kKeys> wentDown_{};
    std::array<bool, kKeys> wentUp_{};
};

}  // namespace engine
