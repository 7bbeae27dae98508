#pragma once

#include "platform/engine.h"
#include "platform/ui.h"

namespace revstand {

// A glow that fades with the text on its object: a floating copy of the bonus shows it in place
// of its own letters, so that the copies read as light pulsing behind the live figure rather
// than as second figures smeared around it.
class TxtGlow : public engine::Component<TxtGlow> {
public:
    engine::Ref<engine::Image> glow;
    float strength = 1;  // the glow's alpha for each unit of the text's

    void Update() override;
    void Links(engine::LinkVisitor& v) override { v(glow); }
};

}  // namespace revstand
