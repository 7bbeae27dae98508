#pragma once

#include "platform/engine.h"
#include "platform/ui.h"

namespace revstand {

class Game;

// Sits on scene buttons and acts by the button's name: "btAccelerate" holds the throttle while
// pressed (sliding off releases it), "btPolicy" opens the privacy policy. Also hosts the
// language and debug switches that scene buttons bind to.
class ButtonsManager : public engine::Component<ButtonsManager, engine::EventTrigger> {
public:
    engine::Ref<Game> gameClass;
    bool debug = false;

    void Start() override;
    void Links(engine::LinkVisitor& v) override;

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    void OnPointerExit(const engine::PointerEventData& data) override;

    void ChangeLang(int index);
    void ToggleDebug(engine::GameObject* btObj);

private:
    bool IsThrottle() const { return gameObject().name == "btAccelerate"; }
    void OpenPolicy();
};

}  // namespace revstand
