#include "Assets/Scripts/TapSound.h"

#include "Assets/Scripts/AudioManager.h"

namespace revstand {

using namespace engine;

// A button that does not take the click stays silent too.
void TapSound::OnPointerClick(const PointerEventData&) {
    const auto* button = gameObject().GetComponent<Button>();
    if (!button || !button->enabled || !button->interactable) return;
    if (AudioManager::instance) AudioManager::instance->Play("tap", 1);
}

}  // namespace revstand
