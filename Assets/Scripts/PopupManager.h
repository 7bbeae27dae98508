#pragma once

#include <string>

#include "platform/engine.h"

namespace revstand {

// Makes the scene's popups from its templates under "Canvas", and the floating bonus texts of the
// stand.
class PopupManager : public engine::Component<PopupManager> {
public:
    engine::Ref<engine::GameObject> txtAnimated;  // template of the floating text
    engine::Ref<engine::GameObject> popupHacked;  // template of the save-error popup
    engine::Ref<engine::GameObject> popupHackedInstance;

    void Links(engine::LinkVisitor& v) override;

    // A floating copy of a text at `startPosition` (world), rising faster the higher the revs.
    void CreateTxtAnimated(const std::string& txt, engine::Vec3 startPosition, engine::Vec3 startScale);
    // Tells the player that saving failed; stays until the scene is left.
    void CreatePopupHacked();

private:
    engine::GameObject* MakePopup(const engine::GameObject& popupTemplate);
};

}  // namespace revstand
