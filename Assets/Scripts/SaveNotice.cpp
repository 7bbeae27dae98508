/*
 * Polls DataManager::troubleToTell every frame, turns a waiting trouble into a notice and counts
 * it down to its removal. That static carries the trouble between scenes: Update empties it once
 * handled, and OnDestroy fills it again when a notice is cut short.
 */
#include "Assets/Scripts/SaveNotice.h"

#include "Assets/Scripts/Translate.h"
#include "platform/ui.h"

namespace revstand {

using namespace engine;
using SaveTrouble = DataManager::SaveTrouble;

void SaveNotice::Links(LinkVisitor& v) {
    v(noticeTemplate);
    v(shown_);
}

const char* SaveNotice::TextKey(SaveTrouble trouble) {
    switch (trouble) {
        case SaveTrouble::SetAside: return "saveSetAside";
        case SaveTrouble::Kept: return "saveKept";
        case SaveTrouble::Failed: return "saveFailed";
        case SaveTrouble::None: break;
    }
    return "";
}

// Real seconds: an ad that stops the game's clock does not stop the notice's.
void SaveNotice::Update() {
    if (DataManager::troubleToTell != SaveTrouble::None) {
        // A new trouble replaces the notice on show and starts a fresh six seconds.
        Show(DataManager::troubleToTell);
        DataManager::troubleToTell = SaveTrouble::None;
    }
    if (!shown_) return;
    secondsLeft_ -= Time::unscaledDeltaTime();
    if (secondsLeft_ <= 0) Hide();
}

void SaveNotice::OnDestroy() {
    // With 2 seconds left the trouble is handed on; with 1.5 or less it is dropped. A newer
    // trouble already waiting is not overwritten.
    if (shown_ && secondsLeft_ > kWorthShowingAgain && DataManager::troubleToTell == SaveTrouble::None)
        DataManager::troubleToTell = showing_;
}

void SaveNotice::Show(SaveTrouble trouble) {
    // Must come before the fields are set below, since it clears them.
    Hide();
    GameObject* canvas = FindObject("Canvas");
    if (!noticeTemplate || !canvas) return;
    // Made last under the canvas, so it lies over everything the screen shows now.
    shown_ = Instantiate(*noticeTemplate, &canvas->transform());
    showing_ = trouble;
    secondsLeft_ = kShowSeconds;
    if (Transform* text = shown_->transform().Find("txtSaveNotice")) {
        if (auto* label = text->gameObject().GetComponent<Text>())
            label->text = Translate::GetTranslation(TextKey(trouble));
    }
    if (auto* button = shown_->GetComponent<Button>())
        button->onClick.AddListener([self = Ref<SaveNotice>(this)] {
            if (self) self->Hide();
        });
}

void SaveNotice::Hide() {
    if (shown_) Destroy(shown_.get());
    // Clearing the reference stops the countdown and keeps OnDestroy from handing on a notice the
    // player tapped away.
    shown_ = nullptr;
    showing_ = SaveTrouble::None;
}

}  // namespace revstand
