#include "app/FirstPicture.h"

#include <algorithm>

#include "Assets/Scenes/IntroScene.h"
#include "Assets/Scenes/SpriteKeys.h"

namespace revstand::app {

namespace {

// The canvases' reference screen (Canvas::referenceResolution), which is fitted inside the screen.
constexpr engine::Vec2 kCanvasReference{720, 1280};

}  // namespace

engine::DrawList FirstPicture(int screenWidth, int screenHeight) {
    engine::DrawList list =
        engine::DrawList::Backdrop(engine::LoadSprite(sprites::kLoadingOverlay), screenWidth, screenHeight);
    engine::DrawItem logo;
    logo.sprite = engine::LoadSprite(sprites::kTitle);
    if (!logo.sprite) return list;
    const float width = static_cast<float>(screenWidth), height = static_cast<float>(screenHeight);
    const float scale = std::min(width / kCanvasReference.x, height / kCanvasReference.y);
    // The canvas is centred on the screen and reaches its top edge, where the logo hangs from.
    logo.centre = {width / 2 + kLogoAt.x * scale, height + kLogoAt.y * scale};
    logo.size = kLogoSize * scale;
    logo.color = engine::Color::White();
    list.items.push_back(std::move(logo));
    return list;
}

}  // namespace revstand::app
