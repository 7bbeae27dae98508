#include "BodyworkPainter.h"

#include <cmath>

#include "BikeColours.h"

namespace artgen {

using namespace bikecolours;

void BodyworkPainter::FrontFender() {
    Point c = g_.frontAxle;
    double r = g_.frontRadius;
    if (Is(BikeKind::Trail)) {
        // The high fender hangs under the lower clamp, well clear of the wheel.
        Point mount = g_.steeringHead + Point{-6, 30};
        p_.SmoothShape({mount + Point{-150, 30}, mount + Point{-40, -6}, mount + Point{60, 10}, mount + Point{90, 34},
                        mount + Point{30, 24}, mount + Point{-60, 22}},
                       0.7);
        p_.Body(d_.main, mount.y - 6, mount.y + 34);
        return;
    }
    cairo_t* cr = p_.cr();
    double start = M_PI * 1.08, end = M_PI * 1.72;
    if (Is(BikeKind::Cruiser) || Is(BikeKind::Classic)) end = M_PI * 1.9;
    cairo_new_path(cr);
    cairo_arc(cr, c.x, c.y, r + 6, start, end);
    cairo_arc_negative(cr, c.x, c.y, r - 4, end, start);
    cairo_close_path(cr);
    Colour colour = Is(BikeKind::Classic) ? palette::kChrome : (Is(BikeKind::Adventure) ? kSeat : d_.main);
    p_.Body(colour, c.y - r - 6, c.y - r * 0.3);
}

void BodyworkPainter::RearFender() {
    Point c = g_.rearAxle;
    double r = g_.rearRadius;
    cairo_t* cr = p_.cr();
    if (Is(BikeKind::Cruiser) || Is(BikeKind::Classic) || Is(BikeKind::Street) || Is(BikeKind::StepThrough)) {
        double start = M_PI * 1.25, end = M_PI * (Is(BikeKind::Cruiser) ? 2.1 : 1.95);
        cairo_new_path(cr);
        cairo_arc(cr, c.x, c.y, r + (Is(BikeKind::Cruiser) ? 14 : 8), start, end);
        cairo_arc_negative(cr, c.x, c.y, r - 2, end, start);
        cairo_close_path(cr);
        Colour colour = Is(BikeKind::Classic) || Is(BikeKind::Street) ? palette::kChrome : d_.main;
        if (Is(BikeKind::StepThrough)) colour = kSeat;
        p_.Body(colour, c.y - r - 14, c.y);
        return;
    }
    // A short hugger over the top of the tyre.
    cairo_new_path(cr);
    cairo_arc(cr, c.x, c.y, r + 6, M_PI * 1.2, M_PI * 1.55);
    cairo_arc_negative(cr, c.x, c.y, r - 2, M_PI * 1.55, M_PI * 1.2);
    cairo_close_path(cr);
    p_.Body(kSeat, c.y - r - 6, c.y - r * 0.7);
}

// The outlines are point lists laid out as drawn, several points a line.
// clang-format off
void BodyworkPainter::BellyPan() {
    // A short panel under the engine in the main paint, with the accent along its edge.
    Point c = g_.crankCentre;
    double w = g_.crankWidth, h = g_.crankHeight;
    p_.SmoothShape({c + Point{-w * 0.62, h * 0.05}, c + Point{-w * 0.2, h * 0.5}, c + Point{w * 0.45, h * 0.56},
                    c + Point{w * 0.3, h * 0.82}, c + Point{-w * 0.3, h * 0.8}},
                   0.5);
    p_.Body(d_.main, c.y, c.y + h * 0.82);
    p_.Curve({c + Point{-w * 0.5, h * 0.22}, c + Point{-w * 0.15, h * 0.58}, c + Point{w * 0.35, h * 0.62}});
    p_.Stroke(d_.accent, 4);
}

void BodyworkPainter::StepThroughBody() {
    double sF = g_.seatFrontX, sR = g_.seatRearX, sY = g_.seatTopY;
    Point head = g_.steeringHead, tail = g_.tailTip, pivot = g_.swingarmPivot;
    double floorY = BikeDrawingGeometry::kGroundY - 120;
    // The body under the seat, open between the knees down to the footboard; the slim one is a
    // narrow cover that leaves the engine in view below it.
    if (d_.tank == TankStyle::Slim) {
        p_.SmoothShape({{sF - 30, sY + 6}, {sR, sY + 2}, tail, tail + Point{-30, 30}, {pivot.x + 70, sY + 72},
                        {pivot.x + 24, sY + 146}, {sF - 8, sY + 140}, {sF - 44, sY + 58}},
                       0.5);
    } else {
        p_.SmoothShape({{sF - 30, sY + 6}, {sR, sY + 2}, tail, tail + Point{-20, 36}, {pivot.x + 80, sY + 110},
                        {pivot.x + 10, floorY - 6}, {sF - 20, floorY - 10}, {sF - 52, sY + 60}},
                       0.5);
    }
    p_.Body(d_.main, sY, floorY);
    p_.Curve({{sF - 10, sY + 40}, {sR - 40, sY + 30}, tail + Point{-16, 16}});
    p_.Stroke(d_.accent, 6);
    // The footboard joins the leg shield to the body.
    p_.RoundedRect(head.x + 60, floorY - 6, sF - head.x - 40, 26, 8);
    p_.Body(kRubber, floorY - 6, floorY + 20, 2);
    // The leg shield curves down from the steering head to the footboard.
    p_.SmoothShape({head + Point{-14, -8}, head + Point{30, -16}, head + Point{58, 60}, {head.x + 72, floorY - 40},
                    {head.x + 110, floorY}, {head.x + 40, floorY + 22}, head + Point{0, 150}, head + Point{-20, 60}},
                   0.6);
    p_.Body(d_.main.Lighter(0.06), head.y - 16, floorY + 22);
    p_.Curve({head + Point{18, 6}, head + Point{44, 70}, {head.x + 60, floorY - 30}});
    p_.Stroke(d_.accent.WithAlpha(0.9), 5);
    // The seat.
    p_.SmoothShape({{sF - 16, sY + 2}, {sF + 20, sY - 18}, {sR - 10, sY - 14}, {sR + 8, sY}, {sR - 10, sY + 14},
                    {sF, sY + 16}},
                   0.6);
    p_.FillVertical(kSeat.Lighter(0.18), kSeat, sY - 26, sY + 16, true);
    p_.Stroke(palette::kOutline, 2);
    p_.Tube({{sR - 60, sY + 10}, {sR + 4, sY + 6}, {sR + 14, sY + 24}}, 7, palette::kChrome);
}

void BodyworkPainter::HalfFairing() {
    Point head = g_.steeringHead;
    // The square upper fairing of the eighties with its rectangular headlight.
    p_.Polygon({{head.x - 14, head.y - 78}, {head.x + 30, head.y - 86}, {head.x + 40, head.y - 40},
                {head.x - 50, head.y - 30}});
    p_.FillVertical(kScreen.Lighter(0.3), kScreen.Darker(0.3), head.y - 86, head.y - 30, true);
    p_.Stroke(palette::kOutline, 2);
    p_.Polygon({{head.x - 62, head.y - 36}, {head.x + 44, head.y - 48}, {head.x + 70, head.y + 30},
                {head.x + 30, head.y + 92}, {head.x - 54, head.y + 70}});
    p_.Body(d_.main, head.y - 48, head.y + 92);
    p_.Polygon({{head.x - 56, head.y + 40}, {head.x + 52, head.y + 44}, {head.x + 36, head.y + 62},
                {head.x - 52, head.y + 58}});
    p_.Fill(d_.accent);
}

void BodyworkPainter::AdventureBodywork() {
    Point head = g_.steeringHead;
    double tY = g_.tankTopY;
    // Tall screen, the beak under the headlight, tank shrouds and the luggage rack.
    double screenTop = head.y - 56 - 116 * d_.screenScale;
    p_.SmoothShape({{head.x - 72, head.y - 56}, {head.x - 44 - 20 * (d_.screenScale - 1), screenTop},
                    {head.x + 2, screenTop + 6}, {head.x + 12, head.y - 58}},
                   0.3);
    p_.FillVertical(kScreen.Lighter(0.4).WithAlpha(0.92), kScreen.Darker(0.2).WithAlpha(0.92), screenTop,
                    head.y - 50, true);
    p_.Stroke(palette::kOutline, 2);
    p_.SmoothShape({{head.x - 84, head.y - 58}, {head.x + 20, head.y - 66}, {head.x + 46, head.y + 20},
                    {head.x - 40, head.y + 30}},
                   0.4);
    p_.Body(d_.main, head.y - 66, head.y + 30);
    p_.SmoothShape({{head.x - 56, head.y + 8}, {head.x + 14, head.y + 24}, {head.x - 30, head.y + 54},
                    {head.x - 156, head.y + 76}, {head.x - 110, head.y + 40}},
                   0.4);
    p_.Body(d_.main, head.y + 8, head.y + 76);
    p_.SmoothShape({{head.x + 24, tY + 48}, {head.x + 118, tY + 56}, {head.x + 104, tY + 140}, {head.x + 30, tY + 150}},
                   0.5);
    p_.Body(d_.accent, tY + 48, tY + 150);
    // Crash bar in front of the engine.
    Point c = g_.crankCentre;
    p_.Tube({head + Point{30, 90}, c + Point{-g_.crankWidth * 0.7, -20}, c + Point{-g_.crankWidth * 0.4, 40}}, 9,
            Colour::Hex(0x2A2C31));
}
// clang-format on

}  // namespace artgen
