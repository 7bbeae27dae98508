#pragma once

#include <string>

#include "platform/engine.h"

namespace revstand {

// Plays a named scale animation on its object. "growUp" grows it from a tenth of its size by 10%
// a frame until its x scale reaches 1 (it ends at about 1.08); any other name leaves it small.
class Animate : public engine::Component<Animate> {
public:
    std::string animation;

    void Start() override;
    void Update() override;
};

}  // namespace revstand
