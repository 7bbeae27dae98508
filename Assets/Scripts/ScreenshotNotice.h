#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine.h"
#include "platform/ui.h"

namespace revstand {

// Tells the player, on whatever screen is up, what became of a screenshot (F12): a strip at the
// bottom of the canvas with where the picture went, or why it was not saved, that fades away after
// a moment and takes no taps. The program tells it once the picture is taken, so that the strip is
// never in the picture it tells of, and takes it away before the next.
class ScreenshotNotice : public engine::Component<ScreenshotNotice> {
public:
    static constexpr float kShowSeconds = 2.5f;
    static constexpr float kFadeSeconds = 0.75f;  // the last of those, in which it fades away

    engine::Ref<engine::GameObject> noticeTemplate;  // "screenshotNotice"

    // The picture is in the file at `shownPath`, the path as the player reads it ("~/Pictures/...").
    void TellSaved(const std::string& shownPath);
    // The picture was not saved, for `reason`.
    void TellNotSaved(const std::string& reason);
    // Off the screen at once, before the frame is drawn into a picture.
    void Hide();

    void Update() override;
    void Links(engine::LinkVisitor& v) override;

private:
    void Show(std::string text);

    engine::Ref<engine::GameObject> shown_;
    // Each of the strip's graphics with its own alpha, which the fade scales.
    std::vector<std::pair<engine::Ref<engine::Graphic>, float>> graphics_;
    float secondsLeft_ = 0;
};

}  // namespace revstand
