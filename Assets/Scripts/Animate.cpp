#include "Assets/Scripts/Animate.h"

namespace revstand {

using namespace engine;

void Animate::Start() { transform().localScale = {0.1f, 0.1f, 0.1f}; }

void Animate::Update() {
    // Counts frames, not time, as the animation was laid out.
    if (animation == "growUp" && transform().localScale.x < 1 && gameObject().activeSelf())
        transform().localScale = transform().localScale * 1.1f;
}

}  // namespace revstand
