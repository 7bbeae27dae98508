// One frame's picture as a list of quads and texts in screen pixels, in drawing order: the world
// through the main camera first, then the canvases over it, all inside the view (ui.h ViewRect)
// but the backdrops' edges in the bands beside it. Backends only paint it.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui.h"

namespace engine {

struct DrawItem {
    enum class Kind { Picture, Text };
    Kind kind = Kind::Picture;
    SpritePtr sprite;  // a picture without one is a flat rectangle
    Vec2 centre;       // pixels, origin bottom-left
    Vec2 size;         // pixels
    float angle = 0;   // degrees, counter-clockwise
    bool flipX = false;
    bool flipY = false;
    Color color;
    std::optional<Rect> clip;  // pixels, origin bottom-left: nothing outside it is drawn
    // Pictures: the part of the sprite drawn, in its pixels from the top-left; all of it when empty.
    std::optional<Rect> source;
    // Texts
    std::string text;
    float fontPixels = 0;  // the face's size on the canvas, before the widget's own scaling
    float textScale = 1;   // the widget's own scaling, which stretches the drawn letters
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    bool caret = false;  // the focused field's caret after the text
};

// How a backend reads an item, the same on every platform.
// A colour channel (0 to 1) as a byte, rounded.
inline std::uint8_t ColorByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}
// Turned by no more than a hundredth of a degree: drawn upright, on the straight paths.
inline bool IsUpright(float angle) { return std::fabs(std::remainder(angle, 360.0f)) < 0.01f; }
// -1, 0, 1: where a text sits across (left, centre, right) and up (lower, middle, upper).
inline int AnchorAcross(TextAnchor anchor) { return static_cast<int>(anchor) % 3 - 1; }
inline int AnchorUp(TextAnchor anchor) { return 1 - static_cast<int>(anchor) / 3; }
// `v` turned counter-clockwise by `degrees`.
inline Vec2 Turned(Vec2 v, float degrees) {
    const float a = degrees * std::numbers::pi_v<float> / 180;
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

class DrawList {
public:
    // Lays out the canvases, then lists what the screen shows.
    static DrawList Build(int screenWidth, int screenHeight);
    // Only `sprite` as a backdrop of the view: what a window shows before its first scene is ready.
    static DrawList Backdrop(SpritePtr sprite, int screenWidth, int screenHeight);
    std::vector<DrawItem> items;

private:
    DrawList(int screenWidth, int screenHeight);
    Rect screen_;
    Rect view_;
    std::optional<Rect> viewClip_;  // the view, when it leaves bands beside it

    void AddWorld(int screenWidth, int screenHeight);
    void AddCanvases();
};

}  // namespace engine
