#include "platform/ui.h"

namespace engine {

void ButtonEvent::Invoke() const {
    // A listener may add or remove listeners; the ones present at the click are called.
    const std::vector<std::function<void()>> listeners = listeners_;
    for (const auto& listener : listeners) listener();
}

}  // namespace engine
