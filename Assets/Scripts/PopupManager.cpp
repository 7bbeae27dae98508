#include "Assets/Scripts/PopupManager.h"

#include "Assets/Scripts/Bike.h"
#include "Assets/Scripts/TxtAnimate.h"
#include "platform/ui.h"

namespace revstand {

using namespace engine;

void PopupManager::Links(LinkVisitor& v) {
    v(txtAnimated);
    v(popupHacked);
    v(popupHackedInstance);
}

GameObject* PopupManager::MakePopup(const GameObject& popupTemplate) {
    GameObject* canvas = FindObject("Canvas");
    GameObject* popup = Instantiate(popupTemplate, transform().position(), Quat::Identity(),
                                    canvas ? &canvas->transform() : nullptr);
    popup->transform().localPosition = {0, 0, 0};
    return popup;
}

void PopupManager::CreatePopupHacked() {
    if (!popupHacked) return;
    popupHackedInstance = MakePopup(*popupHacked);
}

void PopupManager::CreateTxtAnimated(const std::string& txt, Vec3 startPosition, Vec3 startScale) {
    if (!txtAnimated) return;
    const Bike* bike = FindObjectOfType<Bike>();
    const float speed = (bike ? bike->rpmPercent : 0) / 50 + 2;
    GameObject* canvas = FindObject("Canvas");
    GameObject* floating =
        Instantiate(*txtAnimated, startPosition, Quat::Identity(), canvas ? &canvas->transform() : nullptr);
    if (auto* animate = floating->GetComponent<TxtAnimate>()) {
        animate->fadeOut = true;
        animate->animSpeed = speed;
        animate->startAlpha = speed <= 3 ? 0.3f : 0.6f;
        animate->startScale = startScale;
        animate->startPosition = startPosition;
        animate->customFinalScale = speed <= 3 ? 1.5f : 2.2f;
    }
    if (auto* text = floating->GetComponent<Text>()) text->text = txt;
}

}  // namespace revstand
