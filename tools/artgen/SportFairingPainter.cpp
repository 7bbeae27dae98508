#include "SportFairingPainter.h"

#include <algorithm>
#include <cmath>

#include "BikeColours.h"

namespace artgen {

using namespace bikecolours;

namespace {

bool IsDark(Colour c) { return c.r + c.g + c.b < 0.9; }

}  // namespace

SportFairingPainter::SportFairingPainter(CairoPainter& painter, const BikeDesign& design,
                                         const BikeDrawingGeometry& geometry)
    : p_(painter),
      d_(design),
      g_(geometry),
      creased_(design.tank == TankStyle::Angular),
      head_(geometry.steeringHead),
      front_(geometry.frontAxle),
      crank_(geometry.crankCentre),
      pivot_(geometry.swingarmPivot),
      wheelBack_(geometry.frontAxle.x + geometry.frontRadius),
      // A shallower fairing stops short of the crankcase's bottom, leaving it bare.
      belly_(BikeDrawingGeometry::kGroundY - 100 - (1 - design.fairingDepth) * 120) {
    // A creased beak points further forward and lower, over a chin cut back under it.
    const double rise = design.noseRise;
    beak_ = creased_ ? Point{front_.x - 28, head_.y + 46} : Point{front_.x - 16, head_.y + 40 - rise / 2};
    noseTop_ = {front_.x + 30, head_.y - 4 - rise};
    chin_ = creased_ ? Point{front_.x + 22, head_.y + 86} : Point{front_.x + 6, head_.y + 80};
    screenBase_ = {head_.x - 26, head_.y - 24 - rise};
}

void SportFairingPainter::Paint() {
    if (d_.longBody) {
        HyperScreen();
        PaintShell(HyperShell(), &SportFairingPainter::HyperPanels);
        HyperLamp();
        Mirror({front_.x + 74, head_.y - 40});
        return;
    }
    Screen();
    PaintShell(Shell(), &SportFairingPainter::Panels);
    Lamps();
    Mirror(screenBase_);
}

double SportFairingPainter::Roundness() const { return d_.longBody ? 0.95 : (creased_ ? 0.22 : 0.5); }

// The outline points are laid out as drawn, several points a line.
// clang-format off
std::vector<Point> SportFairingPainter::Shell() const {
    const Point h = head_, c = crank_, pv = pivot_;
    const double r = g_.frontRadius;
    std::vector<Point> shell = {
        beak_, noseTop_, screenBase_, {h.x + 24, h.y - 22 - d_.noseRise},
        // The shoulder meets the tank's flank, and the side panel's rear edge runs down behind the
        // engine's front towards the footpeg.
        {h.x + 80, h.y + 10}, {h.x + 132, h.y + 92}, {pv.x - 44, c.y - 34}};
    // A creased panel's rear edge has a notch cut into it.
    if (creased_) shell.push_back({pv.x - 70, c.y - 8});
    std::vector<Point> rest = {
        {pv.x - 20, c.y + 8},
        // The lower fairing's belly under the engine, then up round the front wheel's arch.
        {pv.x - 34, belly_}, {c.x + 10, belly_ + 12}, {wheelBack_ + 12, belly_ + 4},
        {wheelBack_ + 6, front_.y - 30}, {front_.x + r * 0.62, front_.y - r - 18}, chin_};
    shell.insert(shell.end(), rest.begin(), rest.end());
    return shell;
}
// clang-format on

void SportFairingPainter::PaintShell(const std::vector<Point>& shell, void (SportFairingPainter::*panels)()) {
    const double top = head_.y - 40, bottom = belly_ + 16;
    p_.SmoothShape(shell, Roundness());
    // A soft shadow where the shell stands off the frame and engine behind it.
    cairo_save(p_.cr());
    cairo_translate(p_.cr(), 4, 6);
    p_.SmoothShape(shell, Roundness());
    p_.Fill(Colour{0, 0, 0, 0.25});
    cairo_restore(p_.cr());
    p_.SmoothShape(shell, Roundness());
    p_.FillVertical(d_.main.Lighter(0.3), d_.main.Darker(0.2), top, bottom);
    cairo_save(p_.cr());
    p_.SmoothShape(shell, Roundness());
    cairo_clip(p_.cr());
    (this->*panels)();
    TurnAway(shell);
    cairo_restore(p_.cr());
    p_.SmoothShape(shell, Roundness());
    p_.Stroke(palette::kOutline.WithAlpha(0.9), 2.5);
}

void SportFairingPainter::Screen() {
    // Drawn first, so that the shell's upper edge overlaps its base.
    const double top = head_.y - 40 - 50 * d_.screenScale - d_.noseRise;
    const Point rear{head_.x + 28, head_.y - 24 - d_.noseRise};
    // A taller screen leans further back, towards the rider.
    const double lean = 40 * (d_.screenScale - 1);
    p_.SmoothShape(
        {{noseTop_.x + 12, noseTop_.y - 2}, {head_.x - 12 + lean, top}, {head_.x + 26 + lean, top + 12}, rear}, 0.55);
    p_.FillVertical(kScreen.Lighter(0.25).WithAlpha(0.92), kScreen.Darker(0.45).WithAlpha(0.95), top, head_.y, true);
    p_.Stroke(palette::kOutline, 2.5);
    // The reflection of the workshop's light across the curved screen.
    p_.Curve({{noseTop_.x + 26, noseTop_.y - 10}, {head_.x - 20 + lean, top + 16}, {head_.x + 8 + lean, top + 8}});
    p_.Stroke(Colour{1, 1, 1, 0.45}, 4);
}

void SportFairingPainter::Panels() {
    const Point h = head_, c = crank_, pv = pivot_;
    // The side face below the shoulder's crease turns away from the light above.
    SideShade({{beak_.x - 10, beak_.y + 4}, {h.x - 8, h.y + 28}, {h.x + 96, h.y + 48}, {h.x + 150, h.y + 110}});
    // The lower fairing, a panel of its own round the engine.
    const double cut = (1 - d_.fairingDepth) * 50;
    const std::vector<Point> lowerSeam = {
        {wheelBack_ - 10, front_.y - 86 - cut}, {c.x + 8, c.y - 20 - cut}, {pv.x - 10, c.y + 2 - cut}};
    p_.SmoothShape({lowerSeam[0], lowerSeam[1], lowerSeam[2], {pv.x, belly_ + 30}, {wheelBack_ - 10, belly_ + 30}},
                   0.3);
    p_.FillVertical(LowerColour().Lighter(0.12), LowerColour().Darker(0.35), c.y - 40, belly_ + 16);
    // The livery: a sharp arrow from the beak on a creased shell, a sweeping band on a rounded one;
    // and the accent line along the lower fairing's edge.
    if (creased_) {
        p_.Polygon({beak_ + Point{10, -4}, {h.x + 170, h.y + 44}, {h.x + 92, h.y + 68}, {chin_.x + 16, chin_.y - 26}});
    } else {
        p_.SmoothShape({beak_ + Point{6, -8},
                        {h.x + 60, h.y + 26},
                        {h.x + 150, h.y + 60},
                        {h.x + 126, h.y + 80},
                        {h.x + 40, h.y + 50},
                        {chin_.x + 8, chin_.y - 30}},
                       0.7);
    }
    p_.FillVertical(d_.accent.Lighter(0.2), d_.accent.Darker(0.25), h.y, h.y + 90);
    p_.Curve(lowerSeam);
    p_.Stroke(IsDark(d_.accent) ? d_.main.Lighter(0.2) : d_.accent, 5);
    Vents();
    Seam({chin_ + Point{14, -4}, {h.x + 20, h.y + 58}, {h.x + 86, h.y + 34}, {h.x + 104, h.y + 14}});
    Seam(lowerSeam);
    Gloss({noseTop_ + Point{-20, 16}, screenBase_ + Point{4, 10}, {h.x + 30, h.y - 10}, {h.x + 84, h.y + 20}});
}

void SportFairingPainter::SideShade(const std::vector<Point>& crease) {
    cairo_t* cr = p_.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, crease.front().x, crease.front().y);
    for (Point at : crease) cairo_line_to(cr, at.x, at.y);
    cairo_line_to(cr, crease.back().x + 200, crease.back().y);
    cairo_line_to(cr, crease.back().x + 200, BikeDrawingGeometry::kGroundY);
    cairo_line_to(cr, crease.front().x, BikeDrawingGeometry::kGroundY);
    cairo_close_path(cr);
    p_.Fill(Colour{0, 0, 0, 0.16});
    // The crease itself catches the light.
    p_.Curve(crease);
    p_.Stroke(Colour{1, 1, 1, 0.3}, 3);
}

// The shell curves away towards its rear edge and its belly, so it darkens there.
void SportFairingPainter::TurnAway(const std::vector<Point>& shell) {
    double right = shell.front().x, bottom = shell.front().y;
    for (Point at : shell) right = std::max(right, at.x), bottom = std::max(bottom, at.y);
    cairo_t* cr = p_.cr();
    cairo_pattern_t* across = cairo_pattern_create_linear(head_.x + 40, 0, right, 0);
    cairo_pattern_add_color_stop_rgba(across, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(across, 1, 0, 0, 0, 0.2);
    cairo_set_source(cr, across);
    cairo_paint(cr);
    cairo_pattern_destroy(across);
    cairo_pattern_t* down = cairo_pattern_create_linear(0, bottom - 40, 0, bottom);
    cairo_pattern_add_color_stop_rgba(down, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(down, 1, 0, 0, 0, 0.25);
    cairo_set_source(cr, down);
    cairo_paint(cr);
    cairo_pattern_destroy(down);
}

// A joint between two panels: a dark groove with a lit lip under it.
void SportFairingPainter::Seam(const std::vector<Point>& line) {
    p_.Curve(line);
    p_.Stroke(palette::kOutline.WithAlpha(0.55), 2.2);
    cairo_save(p_.cr());
    cairo_translate(p_.cr(), 1, 2.2);
    p_.Curve(line);
    p_.Stroke(Colour{1, 1, 1, 0.18}, 1.5);
    cairo_restore(p_.cr());
}

void SportFairingPainter::Gloss(const std::vector<Point>& edge) {
    p_.Curve(edge);
    p_.Stroke(Colour{1, 1, 1, 0.18}, 12);
    p_.Curve(edge);
    p_.Stroke(Colour{1, 1, 1, 0.4}, 4);
}

void SportFairingPainter::Vents() {
    const Point h = head_, c = crank_;
    cairo_t* cr = p_.cr();
    switch (d_.vent) {
        case SideVent::Blades:
            // Two blades cut into the side panel, the upper one longer, each with its lit lower lip.
            for (int i = 0; i < 2; ++i) {
                double dy = i * 30, shorter = i * 22;
                Point a{h.x + 30 + shorter, c.y - 104 + dy}, b{h.x + 132 - shorter, c.y - 128 + dy},
                    e{h.x + 112 - shorter, c.y - 108 + dy}, f{h.x + 38 + shorter, c.y - 88 + dy};
                p_.Polygon({a, b, e, f});
                p_.Fill(kVent);
                p_.Curve({f, e});
                p_.Stroke(Colour{1, 1, 1, 0.3}, 2);
            }
            return;
        case SideVent::Gill: {
            // One big opening pointing forward, split by a fin.
            Point tip{h.x + 20, c.y - 92}, top{h.x + 140, c.y - 136}, bottom{h.x + 124, c.y - 58};
            p_.SmoothShape({tip, top, bottom}, creased_ ? 0.1 : 0.4);
            p_.Fill(kVent, true);
            p_.Stroke(palette::kOutline.WithAlpha(0.7), 2);
            p_.Tube({tip + Point{24, -4}, {h.x + 128, c.y - 96}}, 7, d_.main.Darker(0.2));
            p_.Curve({tip + Point{6, 4}, bottom + Point{-4, -4}});
            p_.Stroke(Colour{1, 1, 1, 0.3}, 2);
            return;
        }
        case SideVent::Slots:
            // A stack of short slots, stepping back as they go down.
            for (int i = 0; i < 3; ++i) {
                Point from{h.x + 36 + i * 12, c.y - 124 + i * 24}, to = from + Point{62, -12};
                p_.Capsule(from, to, 11);
                p_.Fill(kVent);
                p_.Curve({from + Point{2, 6}, to + Point{-2, 6}});
                p_.Stroke(Colour{1, 1, 1, 0.3}, 1.8);
            }
            return;
        case SideVent::Duct: break;
    }
    // A rounded duct behind the front wheel with three slats across it.
    Point a{h.x + 36, c.y - 106}, b{h.x + 118, c.y - 118}, e{h.x + 108, c.y - 70}, f{h.x + 30, c.y - 66};
    p_.SmoothShape({a, b, e, f}, 0.6);
    p_.Fill(kVent, true);
    p_.Stroke(palette::kOutline.WithAlpha(0.7), 2);
    cairo_new_path(cr);
    for (int i = 1; i <= 3; ++i) {
        double t = i / 4.0;
        Point top = a + (b - a) * t, bottom = f + (e - f) * t;
        cairo_move_to(cr, top.x, top.y + 4);
        cairo_line_to(cr, bottom.x, bottom.y - 4);
    }
    p_.Stroke(d_.main.Darker(0.25), 5);
}

Colour SportFairingPainter::LowerColour() const {
    if (IsDark(d_.accent)) return d_.accent.Lighter(0.08);
    // A pale main paint takes its accent below; a deep one a charcoal lower fairing.
    bool pale = d_.main.r + d_.main.g + d_.main.b > 2.0;
    return pale ? d_.accent : Colour::Hex(0x34373E);
}

void SportFairingPainter::Lamps() {
    const Point h = head_;
    if (d_.headlight == HeadlightStyle::Round) {
        // One big oval lamp filling the nose, as the older sports bikes had.
        Point at{beak_.x + 36, h.y + 14};
        p_.Ellipse(at, 26, 19);
        p_.FillVertical(kLens, kLensShade, at.y - 19, at.y + 19, true);
        p_.Stroke(palette::kOutline, 2.5);
        p_.Ellipse(at + Point{-6, -5}, 9, 6);
        p_.Fill(Colour{1, 1, 1, 0.7});
    } else {
        // Slanted eyes along the upper edge of the nose: two small ones, or one long blade.
        const Point along = (noseTop_ - beak_).Normalised(), down{-along.y, along.x};
        const int lamps = d_.headlight == HeadlightStyle::Twin ? 2 : 1;
        const double length = lamps == 2 ? 30 : 52;
        for (int i = 0; i < lamps; ++i) {
            Point a = beak_ + along * (12 + i * 36) + down * 10, b = a + along * length;
            p_.SmoothShape({a, b, b + down * 12 - along * 8, a + down * 16}, 0.4);
            p_.FillVertical(kLens, kLensShade, b.y, a.y + 16, true);
            p_.Stroke(palette::kOutline, 2);
        }
    }
    // The ram-air intake under the lamps.
    p_.SmoothShape({beak_ + Point{10, 6}, beak_ + Point{48, 2}, beak_ + Point{42, 16}, beak_ + Point{14, 16}}, 0.5);
    p_.Fill(kVent, true);
    p_.Stroke(palette::kOutline, 1.5);
}

void SportFairingPainter::Mirror(Point base) {
    // On a stalk from the fairing's shoulder beside the screen's base.
    Point root = base + Point{22, 8}, cup = base + Point{4, -12};
    p_.Tube({root, cup + Point{6, 4}}, 4, kDarkAlloy);
    p_.SmoothShape({cup + Point{-16, -2}, cup + Point{8, -9}, cup + Point{14, 3}, cup + Point{-10, 8}}, 0.6);
    p_.Body(d_.main, cup.y - 9, cup.y + 8, 2);
}

void SportFairingPainter::HyperScreen() {
    // A bubble screen that carries the nose's curve on over the bars.
    const Point h = head_;
    const double nose = front_.x - 16;
    const double top = h.y - 50 - 30 * d_.screenScale;
    p_.SmoothShape({{nose + 60, h.y - 36}, {h.x - 30, top + 10}, {h.x + 20, top}, {h.x + 64, h.y - 22}}, 0.9);
    p_.FillVertical(kScreen.Lighter(0.25).WithAlpha(0.92), kScreen.Darker(0.45).WithAlpha(0.95), top, h.y, true);
    p_.Stroke(palette::kOutline, 2.5);
    p_.Curve({{nose + 70, h.y - 40}, {h.x - 24, top + 16}, {h.x + 14, top + 8}});
    p_.Stroke(Colour{1, 1, 1, 0.45}, 4);
}

// clang-format off
std::vector<Point> SportFairingPainter::HyperShell() const {
    // One bulbous shell from a beak low over the front wheel, swelling over the head and wrapping
    // deep round the engine.
    const Point h = head_, c = crank_;
    const double nose = front_.x - 16, belly = BikeDrawingGeometry::kGroundY - 70, back = pivot_.x - 10;
    return {{nose - 10, h.y + 40}, {nose + 10, h.y - 10}, {nose + 80, h.y - 46},
            {h.x + 40, h.y - 34}, {h.x + 90, h.y + 4}, {h.x + 140, c.y - 46}, {back, c.y - 20},
            {back + 4, belly - 10}, {c.x - 40, belly + 16}, {wheelBack_ + 20, belly + 12},
            {wheelBack_ + 6, front_.y - 50}, {nose + 80, h.y + 96}, {nose + 14, h.y + 80}};
}
// clang-format on

void SportFairingPainter::HyperPanels() {
    const Point h = head_, c = crank_;
    const double nose = front_.x - 16, belly = BikeDrawingGeometry::kGroundY - 70, back = pivot_.x - 10;
    SideShade({{nose - 20, h.y + 30}, {h.x - 10, h.y + 20}, {h.x + 100, h.y + 44}, {back, c.y - 40}});
    // The two-tone livery: the accent over the lower fairing, with the gills cut into it.
    const std::vector<Point> edge = {{wheelBack_ - 6, h.y + 80}, {h.x + 140, c.y - 10}, {back + 10, c.y + 6}};
    p_.SmoothShape({edge[0], edge[1], edge[2], {back + 10, belly + 30}, {wheelBack_ - 6, belly + 30}}, 0.6);
    p_.FillVertical(d_.accent.Mix(d_.main, 0.2).Lighter(0.15), d_.accent.Mix(d_.main, 0.2).Darker(0.3), h.y + 80,
                    belly + 10);
    Seam(edge);
    cairo_t* cr = p_.cr();
    for (int i = 0; i < 3; ++i) {
        double x = h.x + 70 + i * 26;
        cairo_new_path(cr);
        cairo_move_to(cr, x, c.y - 40 + i * 6);
        cairo_curve_to(cr, x + 30, c.y - 20 + i * 6, x + 30, c.y + 10, x + 10, c.y + 30);
        p_.Stroke(kVent, 8, true);
        cairo_save(cr);
        cairo_translate(cr, 2, 0);
        p_.Stroke(Colour{1, 1, 1, 0.22}, 2);
        cairo_restore(cr);
    }
    // The ram-air mouth under the lamp.
    p_.Ellipse({nose + 18, h.y + 58}, 12, 16);
    p_.Fill(kVent);
    Gloss({{nose + 30, h.y - 10}, {h.x + 10, h.y - 34}, {h.x + 80, h.y - 10}, {h.x + 130, c.y - 60}});
}

void SportFairingPainter::HyperLamp() {
    // The tall stacked lamp in the round nose.
    const Point h = head_;
    const double nose = front_.x - 16;
    p_.SmoothShape({{nose + 8, h.y + 30},
                    {nose + 30, h.y - 24},
                    {nose + 62, h.y - 30},
                    {nose + 52, h.y + 8},
                    {nose + 26, h.y + 42}},
                   0.7);
    p_.FillVertical(kLens, kLensShade, h.y - 30, h.y + 42, true);
    p_.Stroke(palette::kOutline, 2);
    p_.Curve({{nose + 14, h.y + 8}, {nose + 54, h.y - 6}});
    p_.Stroke(palette::kOutline.WithAlpha(0.6), 2);
}

}  // namespace artgen
