#include "platform/web/BrowserGamepads.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cstring>
#include <set>

// The pads' motors, or the phone's (js/gamepads.js).
extern "C" void revstand_gamepads_rumble(double low, double high, double milliseconds);

namespace engine::web {

namespace {

// clang-format off
constexpr BrowserGamepads::Mapping kButtons[] = {
    {0, Key::PadA}, {1, Key::PadB}, {2, Key::PadX}, {3, Key::PadY},
    {4, Key::PadLeftShoulder}, {5, Key::PadRightShoulder},
    {12, Key::PadUp}, {13, Key::PadDown}, {14, Key::PadLeft}, {15, Key::PadRight},
};
// clang-format on
constexpr int kRightTrigger = 7;
// The trigger's travel (0 to 1) past which it counts as pressed, and below which released: the
// desktop's 16000 and 12000 of 32767.
constexpr double kTriggerDown = 16000.0 / 32767;
constexpr double kTriggerUp = 12000.0 / 32767;

int Slot(Key key) { return static_cast<int>(key) - static_cast<int>(Key::PadA); }

}  // namespace

BrowserGamepads::Held BrowserGamepads::Read(const EmscriptenGamepadEvent& state, bool rightTriggerWasDown) {
    Held held{};
    // Another layout numbers its buttons its own way: its buttons would be the wrong keys.
    if (std::strcmp(state.mapping, "standard") != 0) return held;
    for (const Mapping& m : kButtons)
        if (m.button < state.numButtons) held[Slot(m.key)] = state.digitalButton[m.button] != 0;
    if (kRightTrigger < state.numButtons) {
        const double travel = state.analogButton[kRightTrigger];
        held[Slot(Key::PadRightTrigger)] = rightTriggerWasDown ? travel > kTriggerUp : travel > kTriggerDown;
    }
    return held;
}

void BrowserGamepads::Queue(InputState& input, const Held& before, const Held& now) {
    for (int k = 0; k < kKeys; ++k)
        if (before[k] != now[k]) input.QueueKey(static_cast<Key>(static_cast<int>(Key::PadA) + k), now[k]);
}

void BrowserGamepads::Poll(InputState& input) {
    if (emscripten_sample_gamepad_data() == EMSCRIPTEN_RESULT_SUCCESS) ReadPads(input);
    // A browser without pads may still have a phone's vibration for the rumble.
    if (const auto rumble = input.TakeRumble()) {
        revstand_gamepads_rumble(std::clamp(rumble->lowFrequency, 0.0f, 1.0f),
                                 std::clamp(rumble->highFrequency, 0.0f, 1.0f),
                                 std::clamp(rumble->seconds, 0.0f, 10.0f) * 1000.0);
    }
}

void BrowserGamepads::ReadPads(InputState& input) {
    const int count = std::max(0, emscripten_get_num_gamepads());
    std::set<int> present;
    for (int pad = 0; pad < count; ++pad) {
        EmscriptenGamepadEvent state;
        if (emscripten_get_gamepad_status(pad, &state) != EMSCRIPTEN_RESULT_SUCCESS || !state.connected) continue;
        present.insert(pad);
        Held& held = pads_[pad];
        const Held now = Read(state, held[Slot(Key::PadRightTrigger)]);
        Queue(input, held, now);
        held = now;
    }
    // A pad pulled out lets go of everything it held, since its lifts will not be heard.
    for (auto it = pads_.begin(); it != pads_.end();) {
        if (present.contains(it->first)) {
            ++it;
            continue;
        }
        Queue(input, it->second, Held{});
        it = pads_.erase(it);
    }
}

}  // namespace engine::web
