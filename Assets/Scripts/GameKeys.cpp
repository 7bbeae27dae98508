/*
 * Each action is a plain "or" over its keys, so two of them going down in one frame still give a
 * single true to the caller.
 */
#include "Assets/Scripts/GameKeys.h"

namespace revstand::GameKeys {

using engine::Key;
using engine::Input::GetKeyDown;

bool Throttle(Edge edge) { return edge(Key::Up) || edge(Key::W) || edge(Key::PadA) || edge(Key::PadRightTrigger); }
bool Back() { return GetKeyDown(Key::Escape) || GetKeyDown(Key::PadB); }
bool Pop() { return GetKeyDown(Key::PadX); }
bool PrevPage() { return GetKeyDown(Key::Left) || GetKeyDown(Key::PadLeftShoulder); }
bool NextPage() { return GetKeyDown(Key::Right) || GetKeyDown(Key::PadRightShoulder); }

}  // namespace revstand::GameKeys
