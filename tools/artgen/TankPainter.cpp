#include "TankPainter.h"

#include "BikeColours.h"

namespace artgen {

using namespace bikecolours;

// The outlines are point lists laid out as drawn, several points a line.
// clang-format off
void TankPainter::Paint() {
    double tF = g_.tankFrontX, tR = g_.tankRearX, tY = g_.tankTopY, sY = g_.seatTopY;
    Point head = g_.steeringHead;
    if (Is(BikeKind::Cruiser)) {
        // The teardrop tank sits high on the frame, separate from the low seat.
        p_.SmoothShape({{tF - 4, head.y}, {tF + 50, tY - 12}, {tR - 30, tY - 2}, {tR + 12, tY + 50},
                        {tF + 40, tY + 70}},
                       0.9);
    } else if (d_.tank == TankStyle::Angular) {
        // Creased panels: a sharp front corner, a flat top and a knee cut under the rear.
        p_.SmoothShape({{tF - 4, head.y - 2}, {tF + 44, tY - 6}, {tR - 40, tY + 2}, {tR + 6, sY - 4},
                        {tR - 26, sY + 34}, {tF + 60, tY + 74}, {tF + 20, head.y + 56}},
                       0.12);
    } else if (d_.tank == TankStyle::Muscular) {
        // Broad shoulders standing above the tank's line at the front, falling steeply to the seat.
        p_.SmoothShape({{tF - 6, head.y - 6}, {tF + 30, tY - 18}, {tF + 104, tY - 14}, {tR - 34, tY + 22},
                        {tR + 8, sY - 2}, {tR - 22, sY + 38}, {tF + 70, tY + 90}, {tF + 12, head.y + 64}},
                       0.32);
    } else if (d_.tank == TankStyle::Teardrop) {
        // A long, low teardrop, round at the nose and tapering into the seat.
        p_.SmoothShape({{tF + 2, head.y + 6}, {tF + 34, tY + 2}, {tF + 120, tY - 4}, {tR - 14, tY + 14},
                        {tR + 12, sY + 2}, {tR - 24, sY + 28}, {tF + 60, tY + 62}},
                       0.85);
    } else if (d_.tank == TankStyle::Slim) {
        // A small, low tank that leaves the frame's top tube showing under it.
        p_.SmoothShape({{tF + 8, head.y + 8}, {tF + 40, tY + 2}, {tR - 40, tY + 4}, {tR - 2, sY - 2},
                        {tR - 20, sY + 22}, {tF + 40, tY + 56}},
                       0.7);
    } else {
        double front = Is(BikeKind::Trail) ? 10 : 0;
        p_.SmoothShape({{tF - 4 + front, head.y - 2}, {tF + 26, tY + 6}, {tF + 70, tY - 4}, {tR - 50, tY + 6},
                        {tR + 4, sY - 2}, {tR - 12, sY + 36}, {tF + 30, head.y + 54}},
                       0.55);
    }
    p_.Body(d_.main, d_.tank == TankStyle::Muscular ? tY - 18 : tY - 6, sY + 40);
    TankPaint();
    if (d_.tank == TankStyle::Muscular) {
        // The air scoop cut into the shoulder's front, and the crease running back from it.
        p_.SmoothShape({{tF + 6, tY + 30}, {tF + 58, tY + 18}, {tF + 48, tY + 58}, {tF + 10, tY + 62}}, 0.3);
        p_.Fill(kVent, true);
        p_.Stroke(palette::kOutline, 1.5);
        p_.Curve({{tF + 60, tY + 14}, {tR - 40, tY + 30}, {tR + 2, sY}});
        p_.Stroke(Colour{1, 1, 1, 0.3}, 3);
    }
    if (d_.tank == TankStyle::Teardrop) {
        // A rubber knee pad at the rear, and the maker's badge in the accent at the front.
        p_.SmoothShape({{tR - 64, tY + 30}, {tR - 20, tY + 34}, {tR - 14, sY + 18}, {tR - 60, sY + 22}}, 0.6);
        p_.Body(kRubber, tY + 30, sY + 22, 1.5);
        p_.Ellipse({tF + 44, tY + 30}, 18, 9);
        p_.Body(d_.accent, tY + 21, tY + 39, 1.5);
    }
    if (d_.tank == TankStyle::Shrouded) {
        // Shrouds: the tank's paint carried down in front of the engine, with a dark scoop.
        p_.SmoothShape({{tF + 2, head.y + 36}, {tF + 70, tY + 52}, {tF + 44, tY + 132}, {tF - 8, tY + 114}}, 0.35);
        p_.Body(d_.main.Darker(0.08), tY + 40, tY + 132);
        p_.SmoothShape({{tF + 10, tY + 84}, {tF + 44, tY + 80}, {tF + 34, tY + 112}, {tF + 4, tY + 104}}, 0.4);
        p_.Fill(Colour::Hex(0x15161A));
        p_.Curve({{tF + 6, tY + 118}, {tF + 46, tY + 124}});
        p_.Stroke(d_.accent, 4);
    }
    // The gloss: a soft light on the top of the tank, and the filler cap.
    p_.Ellipse({(tF + tR) / 2 - 10, tY + 14}, (tR - tF) * 0.28, d_.tank == TankStyle::Angular ? 4 : 7);
    p_.Fill(Colour{1, 1, 1, 0.45});
    p_.Ellipse({tF + 70, tY + 1}, 12, 4);
    p_.Fill(kDarkAlloy);
}

void TankPainter::TankPaint() {
    double tF = g_.tankFrontX, tR = g_.tankRearX, tY = g_.tankTopY, sY = g_.seatTopY;
    // The paint's accent: a stripe on sport and classic bikes, a knee panel on the others.
    if (Is(BikeKind::Sport) || Is(BikeKind::Classic) || Is(BikeKind::Cruiser) || Is(BikeKind::SportTourer)) {
        p_.Curve({{tF + 20, tY + 44}, {(tF + tR) / 2, tY + 42}, {tR - 6, tY + 52}});
        p_.Stroke(d_.accent, 10, true);
        p_.Stroke(Colour{1, 1, 1, 0.25}, 2);
    } else if (d_.tank == TankStyle::Teardrop) {
        // Twin pinstripes following the tank's lower edge.
        for (double dy : {0.0, 7.0}) {
            p_.Curve({{tF + 24, tY + 44 + dy}, {(tF + tR) / 2, tY + 50 + dy}, {tR - 70, tY + 42 + dy}});
            p_.Stroke(d_.accent, 2.5);
        }
    } else if (d_.tank == TankStyle::Angular || d_.tank == TankStyle::Muscular) {
        // A sharp flash pointing forward.
        p_.Polygon({{tR - 12, tY + 40}, {tF + 70, tY + 50}, {tR - 30, sY + 28}});
        p_.Body(d_.accent.Mix(d_.main, 0.15), tY + 40, sY + 28, 1.5);
    } else if (d_.tank == TankStyle::Slim) {
        p_.Curve({{tF + 46, tY + 36}, {tR - 30, tY + 34}});
        p_.Stroke(d_.accent, 7);
    } else {
        p_.SmoothShape({{tR - 80, tY + 38}, {tR - 12, tY + 44}, {tR - 18, sY + 26}, {tR - 84, sY + 30}}, 0.6);
        p_.Body(d_.accent.Mix(d_.main, 0.15), tY + 38, sY + 30, 1.5);
    }
}
// clang-format on

}  // namespace artgen
