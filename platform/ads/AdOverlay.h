// The house ads on screen: the banner in the bottom band and the full-screen overlays. Drawn with
// the canvas's own widgets over everything else of the scene's "Canvas".
#pragma once

#include <functional>

#include "platform/engine.h"
#include "platform/ui.h"

namespace engine::ads::house {

class AdOverlay {
public:
    // The banner "adBanner": 320 x 50 at two canvas units per unit, bottom centre.
    static GameObject* MakeBanner(std::function<void()> onTap, const SpritePtr& picture);
    // "adInterstitial" or "adRewarded": "Advertisement", the house ad, a countdown and "btAdClose".
    static GameObject* MakeFullScreen(const char* name, bool rewarded, std::function<void()> onClose,
                                      std::function<void()> onTap, const SpritePtr& picture, Text** countdown);

private:
    static void AddPicture(GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size,
                           const SpritePtr& picture);
    static Text* AddText(GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size, int fontSize,
                         bool bold, Color color, const char* text);
};

}  // namespace engine::ads::house
