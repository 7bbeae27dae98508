#include "Assets/Scripts/GameKeys.h"

#include "Assets/Scripts/PopupManager.h"
#include "platform/ui.h"

namespace revstand::GameKeys {

using engine::Key;
using engine::Input::GetKeyDown;

namespace {
// A press counts only on an uncovered screen; the cover is looked for only when a key moved.
bool Uncovered(bool pressed) { return pressed && !Covered(); }
}  // namespace

bool Throttle(Edge edge) {
    const bool moved = edge(Key::Up) || edge(Key::W) || edge(Key::PadA) || edge(Key::PadRightTrigger);
    return edge == engine::Input::GetKeyUp ? moved : Uncovered(moved);
}
bool Back() { return GetKeyDown(Key::Escape) || GetKeyDown(Key::PadB); }
bool Pop() { return Uncovered(GetKeyDown(Key::PadX)); }
bool PrevPage() { return Uncovered(GetKeyDown(Key::Left) || GetKeyDown(Key::PadLeftShoulder)); }
bool NextPage() { return Uncovered(GetKeyDown(Key::Right) || GetKeyDown(Key::PadRightShoulder)); }

bool Covered() {
    if (engine::Time::timeScale() == 0 || engine::InputField::focused()) return true;
    const auto* popups = engine::FindObjectOfType<PopupManager>();
    return popups && popups->HasOpenPopup();
}

}  // namespace revstand::GameKeys
