#include "platform/core/InputState.h"

namespace engine {

void InputState::QueueKey(Key key, bool down) {
    if (key != Key::Count) queued_.push_back({key, down});
}

void InputState::BeginFrame() {
    wentDown_.fill(false);
    wentUp_.fill(false);
    for (const KeyEvent& e : queued_) {
        const std::size_t i = Index(e.key);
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

}  // namespace engine
