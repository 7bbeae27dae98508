// The page's gamepads as the engine's pad keys, the way the desktop reads them: pads with the
// browser's standard layout, south, east, west and north, the shoulders, the d-pad and the right
// trigger (pressed past half way, released below a third, so that a trigger resting near one point
// does not chatter). A pad that goes lets go of what it held. The browser tells pads only by being
// asked, so they are read before each frame.
#pragma once

#include <emscripten/html5.h>

#include <array>
#include <map>

#include "platform/core/InputState.h"

namespace engine::web {

class BrowserGamepads {
public:
    // Reads every pad and queues what changed since the last read; plays the engine's rumble on
    // the pads, or on the phone where no pad takes it.
    void Poll(InputState& input);

    // The standard layout's buttons the game uses, in the browser's numbering.
    struct Mapping {
        int button;
        Key key;
    };

private:
    void ReadPads(InputState& input);
    static constexpr int kKeys = static_cast<int>(Key::Count) - static_cast<int>(Key::PadA);
    using Held = std::array<bool, kKeys>;
    static Held Read(const EmscriptenGamepadEvent& state, bool rightTriggerWasDown);
    static void Queue(InputState& input, const Held& before, const Held& now);

    std::map<int, Held> pads_;  // by the browser's index
};

}  // namespace engine::web
