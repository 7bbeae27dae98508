// The game's icon for the desktop's menus: a rev counter on the dark panel, its band running cold
// to hot and the needle in the red. Drawn at each size a desktop asks for, with less detail where
// a pixel is larger, so that it still reads at 16 px. A phone's home screen takes a maskable one
// besides: the panel to every edge and the dial inside the central 80 %, the circle that every
// launcher's mask (circle, squircle, rounded square) leaves whole.
#pragma once

#include <string>
#include <vector>

#include "ArtGenerator.h"

namespace artgen {

class IconPainter {
public:
    // The icon's file name, as the desktop entry and the metadata name it.
    static constexpr const char* kName = "io.brivanta.RevStand";
    // One picture a size, keyed as the icon theme's folders lay them out:
    // "hicolor/48x48/apps/io.brivanta.RevStand".
    static std::vector<Picture> Pictures();
    // The maskable icon of the browser's manifest: "revstand-maskable-512".
    static std::vector<Picture> MaskablePictures();
    // The icon the game's window carries itself, for a desktop that shows the window's own (X11's
    // panels and window switchers, or a game run from its build): "icon", at 64 px, which they
    // scale down to their 32 and 48 more cleanly than a larger one.
    static std::vector<Picture> WindowPictures();

private:
    static void Draw(CairoPainter& p, int size);
    static void DrawMaskable(CairoPainter& p, int size);
    static void Dial(CairoPainter& p, int size);
    static void Tile(CairoPainter& p, double pixel);
    static void Band(CairoPainter& p, bool striped);
    static void Ticks(CairoPainter& p);
    static void Needle(CairoPainter& p, bool small);
    static void Label(CairoPainter& p);
};

}  // namespace artgen
