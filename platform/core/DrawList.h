// One frame's picture as a list of quads and texts in screen pixels, in drawing order: the world
// through the main camera first, then the canvases over it. Backends only paint it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui.h"

namespace engine {

struct DrawItem {
    enum class Kind { Picture, Text };
    Kind kind = Kind::Picture;
    SpritePtr sprite;       // a picture without one is a flat rectangle
    Vec2 centre;            // pixels, origin bottom-left
    Vec2 size;              // pixels
    float angle = 0;        // degrees, counter-clockwise
    bool flipX = false;
    bool flipY = false;
    Color color;
    std::optional<Rect> clip;  // pixels, origin bottom-left: nothing outside it is drawn
    // Texts
    std::string text;
    float fontPixels = 0;   // the face's size on the canvas, before the widget's own scaling
    float textScale = 1;    // the widget's own scaling, which stretches the drawn letters
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    bool caret = false;     // the focused field's caret after the text
};

class DrawList {
public:
    // Lays out the canvases, then lists what the screen shows.
    static DrawList Build(int screenWidth, int screenHeight);
    std::vector<DrawItem> items;

private:
    void AddWorld(int screenWidth, int screenHeight);
    void AddCanvases();
};

}  // namespace engine
