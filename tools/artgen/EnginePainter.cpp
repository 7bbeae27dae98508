/*
 * Draws the engine in layers, back to front, so the order of the calls in Paint decides which part
 * covers which. Radiator and upright cylinders come first, the crankcase then hides the cylinders'
 * feet, and a boxer's sideways cylinder or a cruiser's air cleaner goes on top. Positions are
 * offsets from the shared geometry, with y growing downwards and the front of the bike towards
 * smaller x.
 */
#include "EnginePainter.h"

#include <cmath>

#include "BikeColours.h"

namespace artgen {

using namespace bikecolours;

void EnginePainter::Paint() {
    Point c = g_.crankCentre;
    double w = g_.crankWidth, h = g_.crankHeight;
    if (d_.liquidCooled && !Is(BikeKind::Sport)) Radiator();
    if (d_.engine == EngineLayout::VTwin) {
        // The V is two calls with opposite leans and a count of one, so neither cylinder is
        // stepped back or darkened. Their feet start just below the crankcase's top edge, which
        // covers them.
        Cylinders(c + Point{-10, -h * 0.42}, -g_.cylinderLean, 1, engineMetal_);
        Cylinders(c + Point{-28, -h * 0.42}, g_.cylinderLean, 1, engineMetal_);
    } else if (d_.engine != EngineLayout::Boxer) {
        Cylinders(g_.cylinderBase, g_.cylinderLean, d_.Cylinders(), engineMetal_);
    }
    // The crankcase, with its round generator cover and the gearbox behind it.
    Colour caseColour = engineMetal_;
    p_.SmoothShape({c + Point{-w * 0.5, -h * 0.45}, c + Point{w * 0.25, -h * 0.55}, c + Point{w * 0.55, -h * 0.2},
                    c + Point{w * 0.5, h * 0.5}, c + Point{-w * 0.35, h * 0.55}, c + Point{-w * 0.55, h * 0.1}},
                   0.6);
    p_.Body(caseColour, c.y - h * 0.6, c.y + h * 0.6);
    Point cover = c + Point{-w * 0.2, h * 0.05};
    p_.Circle(cover, h * 0.36);
    p_.FillRadial(cover - Point{8, 8}, h * 0.45, caseColour.Lighter(0.45), caseColour.Darker(0.2), true);
    p_.Stroke(palette::kOutline.WithAlpha(0.7), 2);
    p_.Circle(cover, h * 0.16);
    p_.Stroke(caseColour.Darker(0.4), 2);
    Point gearbox = c + Point{w * 0.25, h * 0.1};
    p_.Ellipse(gearbox, w * 0.16, h * 0.26);
    p_.Fill(caseColour.Darker(0.15), true);
    p_.Stroke(palette::kOutline.WithAlpha(0.5), 1.5);
    if (d_.engine == EngineLayout::Boxer) BoxerCylinder();
    if (Is(BikeKind::Cruiser)) {
        // The cruiser's chrome air cleaner sits between the cylinders.
        Point cleaner = c + Point{-18, -h * 0.95};
        p_.Circle(cleaner, 34);
        p_.FillRadial(cleaner - Point{10, 10}, 40, palette::kChrome, palette::kSteel, true);
        p_.Stroke(palette::kOutline, 2.5);
        p_.Circle(cleaner, 14);
        p_.Fill(d_.accent);
    }
}

// The lean is in radians: zero points the axis straight up and a positive lean tips it towards the
// front. Barrel, fins and head are all built from axis and across, so they turn together.
void EnginePainter::Cylinders(Point base, double lean, int count, Colour metal) {
    bool fins = !d_.liquidCooled;
    double w = g_.cylinderWidth, len = g_.cylinderLength;
    if (count == 6) w *= 0.8;
    Point axis{-std::sin(lean), -std::cos(lean)}, across{std::cos(lean), -std::sin(lean)};
    // Back cylinders first: each one further back sits a little higher and darker, so the count reads.
    Point step = count > 1 ? Point{12, -7} * (count == 6 ? 0.8 : 1.0) : Point{};
    // With four cylinders the furthest, i = 3, stands 36 back and 21 up, darkened by 0.27. The
    // nearest, i = 0, comes last on the base itself and covers the others where they overlap.
    for (int i = count - 1; i >= 0; --i) {
        Point b = base + step * i;
        Colour shade = metal.Darker(0.09 * i);
        Point top = b + axis * len;
        Point headBase = b + axis * (len * 0.62);
        p_.Polygon(
            {b - across * (w / 2), b + across * (w / 2), headBase + across * (w / 2), headBase - across * (w / 2)});
        p_.Body(shade, top.y, b.y, 2);
        if (fins) {
            cairo_t* cr = p_.cr();
            cairo_new_path(cr);
            // Six fins split the barrel, the lower 62% of the length, into seven equal gaps, so
            // none falls on its foot or on the head joint.
            for (int f = 1; f < 7; ++f) {
                Point at = b + axis * (len * 0.62 * f / 7);
                Point l = at - across * (w / 2 + 5), r = at + across * (w / 2 + 5);
                cairo_move_to(cr, l.x, l.y);
                cairo_line_to(cr, r.x, r.y);
            }
            p_.Stroke(palette::kOutline.WithAlpha(0.55), 4, true);
            p_.Stroke(shade.Lighter(0.35), 2);
        }
        // The head and its cover.
        Colour headColour = d_.engine == EngineLayout::TwoStrokeTwin ? shade : shade.Lighter(0.1);
        Point ha = headBase - across * (w / 2 + 4), hb = headBase + across * (w / 2 + 4);
        Point ta = top - across * (w / 2 + 2), tb = top + across * (w / 2 + 2);
        p_.SmoothShape({ha, hb, tb, ta}, 0.3);
        p_.Body(headColour, top.y, headBase.y, 2);
        if (d_.engine != EngineLayout::TwoStrokeTwin) {
            Point ca = top - across * (w / 2 - 2) - axis * 4, cb = top + across * (w / 2 - 2) - axis * 4;
            Colour cover = d_.liquidCooled ? d_.accent.Mix(metal, 0.35) : palette::kChrome;
            // An accent with all three channels above 0.85 is nearly white and gives a red cover
            // instead. Coming after the choice above, this replaces an air-cooled engine's chrome
            // too.
            if (d_.accent.r > 0.85 && d_.accent.g > 0.85 && d_.accent.b > 0.85) cover = Colour::Hex(0xB8232B);
            p_.Capsule(ca, cb, 14);
            p_.Body(i == 0 ? cover : cover.Darker(0.3), top.y - 8, top.y + 8, 1.5);
        } else {
            p_.Circle(top + axis * -10, 7);
            p_.Fill(palette::kChrome);
        }
    }
}

void EnginePainter::BoxerCylinder() {
    // The boxer's near cylinder stands out sideways, so it shows end-on: a finned barrel and a big
    // rounded head cover ahead of the crankcase, under the tank.
    Point c = g_.crankCentre + Point{-g_.crankWidth * 0.62, -g_.crankHeight * 0.38};
    p_.RoundedRect(c.x - 10, c.y - 34, 80, 68, 20);
    p_.Body(engineMetal_, c.y - 34, c.y + 34);
    cairo_t* cr = p_.cr();
    cairo_new_path(cr);
    // The fins stand at 14, 25, 36, 47 and 58 from c.x and reach 4 past the barrel above and
    // below.
    for (int f = 0; f < 5; ++f) {
        double x = c.x + 14 + f * 11;
        cairo_move_to(cr, x, c.y - 38);
        cairo_line_to(cr, x, c.y + 38);
    }
    p_.Stroke(palette::kOutline.WithAlpha(0.5), 3);
    p_.SmoothShape({c + Point{-50, -44}, c + Point{6, -50}, c + Point{14, 40}, c + Point{-46, 48}, c + Point{-62, 2}},
                   0.8);
    p_.Body(palette::kSteel, c.y - 50, c.y + 48, 2.5);
    p_.SmoothShape({c + Point{-40, -30}, c + Point{-2, -34}, c + Point{4, 28}, c + Point{-36, 32}, c + Point{-48, 0}},
                   0.8);
    p_.Fill(kCarbon);
    p_.Circle(c + Point{-20, 0}, 8);
    p_.Fill(palette::kChrome);
}

void EnginePainter::Radiator() {
    Point head = g_.steeringHead;
    double top = head.y + 48, bottom = g_.crankCentre.y - g_.crankHeight * 0.35;
    double x = head.x + 18;
    // This is how far a line at the fork's rake moves forward between top and bottom. The radiator
    // takes 60% of it, so a slant of 50 puts its bottom edge 30 further forward.
    double slant = std::tan(g_.rake) * (bottom - top);
    p_.Polygon({{x, top}, {x + 46, top}, {x + 46 - slant * 0.6, bottom}, {x - slant * 0.6, bottom}});
    p_.Fill(Colour::Hex(0x1D1F24), true);
    p_.Stroke(palette::kOutline, 2);
    cairo_t* cr = p_.cr();
    cairo_new_path(cr);
    // Each row shifts by its share of the same lean and so stays 4 inside both edges. The loop
    // runs only when the height is over 8, so the division never meets zero.
    for (double y = top + 6; y < bottom - 2; y += 7) {
        double off = slant * 0.6 * (y - top) / (bottom - top);
        cairo_move_to(cr, x + 4 - off, y);
        cairo_line_to(cr, x + 42 - off, y);
    }
    p_.Stroke(Colour::Hex(0x3E424A), 2);
}

}  // namespace artgen
