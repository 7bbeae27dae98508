// The network's step in the frame: a kept object whose per-frame step times the ads and hands
// their events to the game. Being kept from the first scene on, it runs before the components of
// every later scene, at the same point of every frame.
#pragma once

#include "platform/engine.h"

namespace engine::ads::house {

class AdPump : public Component<AdPump> {
public:
    void Update() override;
};

}  // namespace engine::ads::house
