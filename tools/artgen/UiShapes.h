// The shapes every interface picture is built from, so that the stand's, the garage's and the
// title's buttons look alike: round buttons, panels, accent buttons and centred labels.
#pragma once

#include <string>

#include "CairoPainter.h"

namespace artgen {

class UiShapes {
public:
    // A round button filling a size × size picture: soft shadow, a face with one gentle vertical
    // gradient and a light rim. Its centre is at (size / 2, size / 2 - 3).
    static void RoundButton(CairoPainter& p, double size, Colour face);
    static Point RoundButtonCentre(double size) { return {size / 2, size / 2 - 3}; }
    // A rounded panel lifted off the screen by a soft shadow.
    static void Panel(CairoPainter& p, double x, double y, double w, double h, double radius, double edge);
    // A rounded button face in a colour: soft shadow below, one gentle vertical gradient, a gloss
    // on its upper half and a light rim.
    static void FaceButton(CairoPainter& p, double x, double y, double w, double h, double radius, double shadow,
                           Colour face);
    // A label in DejaVu Sans Bold, its ink centred horizontally on centre.x and its capitals
    // centred vertically on centre.y, left as the current path.
    static void LabelPath(CairoPainter& p, const std::string& utf8, Point centre, double size);
};

}  // namespace artgen
