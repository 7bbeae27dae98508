#include "Assets/Scripts/ScreenshotNotice.h"

#include <algorithm>

#include "Assets/Scripts/Translate.h"

namespace revstand {

using namespace engine;

void ScreenshotNotice::Links(LinkVisitor& v) {
    v(noticeTemplate);
    v(shown_);
    for (auto& [graphic, alpha] : graphics_) v(graphic);
}

// The path and the reason come from outside the game: they are shown as a text field would keep
// them, whatever bytes a folder's name holds.
void ScreenshotNotice::TellSaved(const std::string& shownPath) {
    Show(Translate::GetTranslation("screenshotSaved", "{path}", InputField::CleanText(shownPath)));
}

void ScreenshotNotice::TellNotSaved(const std::string& reason) {
    Show(Translate::GetTranslation("screenshotNotSaved", "{reason}", InputField::CleanText(reason)));
}

// Real seconds: an ad that stops the game's clock does not stop the strip's.
void ScreenshotNotice::Update() {
    if (!shown_) return;
    secondsLeft_ -= Time::unscaledDeltaTime();
    if (secondsLeft_ <= 0) {
        Hide();
        return;
    }
    const float fade = std::min(1.0f, secondsLeft_ / kFadeSeconds);
    for (auto& [graphic, alpha] : graphics_) {
        if (graphic) graphic->color.a = alpha * fade;
    }
}

void ScreenshotNotice::Show(std::string text) {
    Hide();
    GameObject* canvas = FindObject("Canvas");
    if (!noticeTemplate || !canvas) return;
    // Made last under the canvas, so it lies over everything the screen shows now.
    shown_ = Instantiate(*noticeTemplate, &canvas->transform());
    secondsLeft_ = kShowSeconds;
    if (auto* label = shown_->GetComponentInChildren<Text>()) label->text = std::move(text);
    for (Graphic* graphic : shown_->GetComponentsInChildren<Graphic>())
        graphics_.emplace_back(graphic, graphic->color.a);
}

void ScreenshotNotice::Hide() {
    if (shown_) {
        // Out of the drawing now: its removal waits for the end of a frame.
        shown_->SetActive(false);
        Destroy(shown_.get());
    }
    shown_ = nullptr;
    graphics_.clear();
}

}  // namespace revstand
