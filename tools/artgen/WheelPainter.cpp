/*
 * Paints a motorcycle wheel in layers from back to front, so the order of the calls decides what
 * stays visible. The rear and front entry points share one routine and differ only in the geometry
 * they pass and a flag that sets the disc, hub and calliper. The spokes go on after the rim, the
 * disc then covers their inner ends, and the hub closes the middle. The bike's kind and wheel
 * style choose the tread, the colours and the spoke pattern.
 */
#include "WheelPainter.h"

#include <cmath>

#include "BikeColours.h"

namespace artgen {

using namespace bikecolours;

void WheelPainter::Rear() { Wheel(g_.rearAxle, g_.rearRadius, g_.rearTyre, false); }

void WheelPainter::Front() { Wheel(g_.frontAxle, g_.frontRadius, g_.frontTyre, true); }

void WheelPainter::Wheel(Point c, double r, double tyre, bool front) {
    cairo_t* cr = p_.cr();
    p_.Circle(c, r);
    p_.FillRadial(c, r, palette::kTyre.Lighter(0.08), palette::kTyre.Darker(0.2), true);
    p_.Stroke(palette::kOutline, 2);
    if (Is(BikeKind::Trail) || Is(BikeKind::Adventure)) {
        // Knobbly tread: blocks standing proud of the tyre all round.
        int knobs = Is(BikeKind::Trail) ? 34 : 40;
        for (int i = 0; i < knobs; ++i) {
            double a = 2 * M_PI * i / knobs;
            cairo_save(cr);
            cairo_translate(cr, c.x, c.y);
            cairo_rotate(cr, a);
            double depth = Is(BikeKind::Trail) ? 7 : 4;
            // In the rotated frame x points outwards, so a block runs from r - 2 to r + depth; the
            // 2 units of overlap leave no gap at the tyre's edge.
            p_.RoundedRect(r - 2, -7, depth + 2, 14, 2);
            p_.Fill(palette::kTyre.Lighter(0.05));
            cairo_restore(cr);
        }
    }
    double sidewall = r - tyre * 0.45;
    p_.Circle(c, sidewall);
    p_.Stroke(Colour{1, 1, 1, 0.06}, tyre * 0.5);
    // A sheen on the upper front of the tyre.
    cairo_new_path(cr);
    cairo_arc(cr, c.x, c.y, r - tyre * 0.3, M_PI * 1.05, M_PI * 1.45);
    p_.Stroke(Colour{1, 1, 1, 0.13}, tyre * 0.22);

    double rim = r - tyre;
    Colour rimColour = d_.wheels == WheelStyle::Spoked ? kAlloy : kDarkAlloy;
    // A Classic on cast wheels wears the accent on the whole rim, which is why the thin accent
    // ring below leaves that kind out.
    if (Is(BikeKind::Classic) && d_.wheels != WheelStyle::Spoked) rimColour = d_.accent;
    p_.Circle(c, rim);
    p_.Stroke(rimColour.Darker(0.2), 9, true);
    p_.Stroke(rimColour.Lighter(0.25), 4);
    if (d_.wheels != WheelStyle::Spoked && !Is(BikeKind::Classic)) {
        p_.Circle(c, rim - 6);
        p_.Stroke(d_.accent.WithAlpha(0.9), 2.2);
    }
    // The 9-wide rim stroke reaches in to rim - 4.5, so spokes ending at rim - 4 just meet it.
    Spokes(c, rim - 4);
    BrakeDisc(c, front ? rim * 0.6 : rim * 0.45, front);
    p_.Circle(c, front ? 17 : 21);
    p_.FillRadial(c - Point{4, 4}, 22, palette::kChrome, kAlloy.Darker(0.3), true);
    p_.Stroke(palette::kOutline, 2);
    p_.Circle(c, 6);
    p_.Fill(kDarkAlloy);
}

void WheelPainter::Spokes(Point c, double rim) {
    cairo_t* cr = p_.cr();
    if (d_.wheels == WheelStyle::Spoked) {
        // Laced wheel: spokes leave the hub tangentially, crossing each other.
        const int spokes = 36;
        for (int i = 0; i < spokes; ++i) {
            double a = 2 * M_PI * i / spokes;
            // Neighbours lean opposite ways by 0.35 radians, about 20 degrees: spoke 0 runs from
            // -20 at the hub to 0 at the rim, spoke 1 from 30 to 10, so they cross.
            double hubA = a + (i % 2 ? 0.35 : -0.35);
            cairo_move_to(cr, c.x + 16 * std::cos(hubA), c.y + 16 * std::sin(hubA));
            cairo_line_to(cr, c.x + rim * std::cos(a), c.y + rim * std::sin(a));
        }
        p_.Stroke(kAlloy.Darker(0.05), 1.8);
        return;
    }
    int arms = d_.wheels == WheelStyle::ThreeSpoke ? 3 : 5;
    bool split = d_.wheels == WheelStyle::SplitSpoke;
    if (split) arms = 5;
    Colour colour = Is(BikeKind::Classic) ? d_.accent : kDarkAlloy;
    for (int i = 0; i < arms; ++i) {
        // Y grows downwards, so -M_PI / 2 points the first arm straight up.
        double a = 2 * M_PI * i / arms - M_PI / 2;
        for (int half = 0; half < (split ? 2 : 1); ++half) {
            // Both halves start at the same hub point and end 0.09 * 2.2, about 0.2 radians,
            // either side of the arm's angle, forming a V.
            double spread = split ? (half ? 0.09 : -0.09) : 0;
            Point hub = c + Point{std::cos(a), std::sin(a)} * 20;
            Point out = c + Point{std::cos(a + spread * 2.2), std::sin(a + spread * 2.2)} * rim;
            double width = arms == 3 ? 22 : (split ? 9 : 14);
            p_.Capsule(hub, out, width);
            p_.Fill(colour.Darker(0.1), true);
            p_.Stroke(palette::kOutline.WithAlpha(0.6), 1.2);
        }
    }
}

void WheelPainter::BrakeDisc(Point c, double radius, bool front) {
    p_.Circle(c, radius);
    p_.FillRadial(c, radius, Colour::Hex(0xC9CED5), Colour::Hex(0x8E959E), true);
    p_.Stroke(palette::kOutline.WithAlpha(0.7), 1.5);
    p_.Circle(c, radius * 0.62);
    p_.Fill(kDarkAlloy.WithAlpha(0.9));
    int holes = 18;
    for (int i = 0; i < holes; ++i) {
        double a = 2 * M_PI * i / holes;
        p_.Circle(c + Point{std::cos(a), std::sin(a)} * (radius * 0.82), 2.6);
        p_.Fill(Colour::Hex(0x3A3D44));
    }
    // The calliper grips the disc behind the fork, at the rear of the wheel.
    double a = front ? -0.12 * M_PI : -0.62 * M_PI;
    Point at = c + Point{std::cos(a), std::sin(a)} * (radius * 0.78);
    cairo_t* cr = p_.cr();
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    // The quarter turn lays the calliper's long side along the disc's edge.
    cairo_rotate(cr, a + M_PI / 2);
    Colour calliper = (Is(BikeKind::Sport) || Is(BikeKind::Naked)) ? kGoldFork : Colour::Hex(0x50555D);
    p_.RoundedRect(-22, -12, 44, 24, 9);
    p_.Body(calliper, -12, 12, 2);
    cairo_restore(cr);
}

}  // namespace artgen
