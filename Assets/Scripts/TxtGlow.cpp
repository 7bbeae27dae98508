/*
 * Each frame the text's alpha times the strength becomes the glow's, held to 0 to 1: 0.8 at
 * strength 1.5 gives 1.
 */
#include "Assets/Scripts/TxtGlow.h"

#include <algorithm>

namespace revstand {

using namespace engine;

void TxtGlow::Update() {
    const auto* text = gameObject().GetComponent<Text>();
    if (glow && text) glow->color.a = std::clamp(text->color.a * strength, 0.0f, 1.0f);
}

}  // namespace revstand
