/*
 * Turns pointer events and scene button calls into actions on the game and its settings. The
 * object's name is read at each event, so one component serves different buttons, and a press on a
 * button with another name does nothing. Throttle events go to the Game found in Start.
 */
#include "Assets/Scripts/ButtonsManager.h"

#include "Assets/Scripts/Game.h"
#include "Assets/Scripts/GameSettings.h"
#include "Assets/Scripts/Settings.h"
#include "Assets/Scripts/Translate.h"

namespace revstand {

using namespace engine;

void ButtonsManager::Links(LinkVisitor& v) { v(gameClass); }

void ButtonsManager::Start() {
    if (auto* settings = FindObjectOfType<Settings>()) debug = settings->debug;
    if (GameObject* manager = FindObject("GameManager")) gameClass = manager->GetComponent<Game>();
}

void ButtonsManager::OnPointerDown(const PointerEventData&) {
    // With no Game linked, a throttle press falls through to the name test below and does nothing.
    if (IsThrottle() && gameClass) gameClass->AccelerateDown();
    else if (gameObject().name == "btPolicy") OpenPolicy();
}

void ButtonsManager::OnPointerUp(const PointerEventData&) {
    if (IsThrottle() && gameClass) gameClass->AccelerateUp();
}

void ButtonsManager::OnPointerExit(const PointerEventData&) {
    if (IsThrottle() && gameClass) gameClass->AccelerateUp();
}

void ButtonsManager::ChangeLang(int index) {
    if (auto* settings = FindObjectOfType<Settings>()) settings->lang = index;
    // Texts on screen keep their language; the next scene's come up in the new one.
    Translate::ResetDic();
    Translate::SetDic();
}

void ButtonsManager::ToggleDebug(GameObject* btObj) {
    auto* settings = FindObjectOfType<Settings>();
    if (!settings) return;
    // Flips this component's own copy, taken in Start, rather than the value now in Settings; the
    // copy is brought in step at the end.
    settings->debug = !debug;
    if (btObj) {
        if (Transform* label = btObj->transform().Find("Text")) {
            if (auto* text = label->gameObject().GetComponent<Text>()) text->text = settings->debug ? "True" : "False";
        }
    }
    debug = settings->debug;
}

void ButtonsManager::OpenPolicy() { App::OpenURL(App::Setting(settings::kPrivacyPolicy)); }

}  // namespace revstand
