/*
 * Makes the single settings object that outlives scene changes, and asks for 60 frames a second on
 * its first frame.
 */
#include "Assets/Scripts/Settings.h"

namespace revstand {

using namespace engine;

void Settings::CreateSelfInstance() {
    if (FindObjectOfType<Settings>()) return;
    GameObject* object = CreateObject("Settings");
    instance = object->AddComponent<Settings>();
    DontDestroyOnLoad(object);
}

void Settings::Start() { App::SetTargetFrameRate(60); }

}  // namespace revstand
