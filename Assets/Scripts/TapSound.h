// The interface's tap, on a button: heard at every click the button takes, before the button's
// own listeners run (one of them may close the popup that holds it).
#pragma once

#include "platform/engine.h"
#include "platform/ui.h"

namespace revstand {

class TapSound : public engine::Component<TapSound>, public engine::IPointerClickHandler {
public:
    void OnPointerClick(const engine::PointerEventData& data) override;
};

}  // namespace revstand
