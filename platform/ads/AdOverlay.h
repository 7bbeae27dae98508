// The house ads on screen: the banner in the bottom band of the scene's "Canvas", and the
// full-screen ads on a canvas of their own above all of the game's. Drawn with the canvas's own
// widgets.
#pragma once

#include <functional>

#include "platform/engine.h"
#include "platform/ui.h"

namespace engine::ads::house {

class AdOverlay {
public:
    // The full-screen ads' canvas order: above every canvas the game makes (theirs is 0).
    static constexpr int kFullScreenOrder = 1000;

    // The banner "adBanner": 320 x 50 at two canvas units per unit, bottom centre.
    static GameObject* MakeBanner(std::function<void()> onTap, const SpritePtr& picture);
    // "adInterstitial" or "adRewarded", a canvas of its own over the game's: "Advertisement", the
    // house ad, a countdown and "btAdClose".
    static GameObject* MakeFullScreen(const char* name, bool rewarded, std::function<void()> onClose,
                                      std::function<void()> onTap, const SpritePtr& picture, Text** countdown);

private:
    static void AddPicture(GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size,
                           const SpritePtr& picture);
    static Text* AddText(GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size, int fontSize,
                         bool bold, Color color, const char* text);
};

}  // namespace engine::ads::house
