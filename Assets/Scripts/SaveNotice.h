#pragma once

#include "Assets/Scripts/DataManager.h"
#include "platform/engine.h"

namespace revstand {

// Tells the player, on whatever screen is up, what went wrong with the save file: a strip at the
// top of the canvas with the reason, for a few seconds or until tapped. The save that fails often
// comes just before the scene changes; a notice cut short by the change is shown again on the
// next screen.
class SaveNotice : public engine::Component<SaveNotice> {
public:
    static constexpr float kShowSeconds = 6;
    // Cut short with less than this to go, a notice is not shown again.
    static constexpr float kWorthShowingAgain = 1.5f;

    engine::Ref<engine::GameObject> noticeTemplate;  // "saveNotice"

    void Update() override;
    void OnDestroy() override;
    void Links(engine::LinkVisitor& v) override;

    // The table's key for a trouble's text.
    static const char* TextKey(DataManager::SaveTrouble trouble);

private:
    void Show(DataManager::SaveTrouble trouble);
    void Hide();

    engine::Ref<engine::GameObject> shown_;
    DataManager::SaveTrouble showing_ = DataManager::SaveTrouble::None;
    float secondsLeft_ = 0;
};

}  // namespace revstand
