#include "UiPainter.h"

#include <cmath>

#include "UiShapes.h"

namespace artgen {

namespace {

constexpr int kScreenWidth = 720;
constexpr int kScreenHeight = 1560;

// One slanted gauge bar inside its slot, whose left edge is at x.
void StripePath(CairoPainter& p, double x, double y) {
    // Both top corners move right by the slant, so the bar stays 18 pixels wide (25 - 7) at every
    // height and leaves 7 to the next bar.
    double left = x + 3, width = UiPainter::kStripeSlot - 7, slant = 5, top = y + 3,
           bottom = y + UiPainter::kStripesHeight - 3;
    p.Polygon({{left + slant, top}, {left + width + slant, top}, {left + width, bottom}, {left, bottom}});
}

void FlameIcon(CairoPainter& p, Point c, double s) {
    p.SmoothShape({c + Point{0, -s}, c + Point{s * 0.55, -s * 0.1}, c + Point{s * 0.5, s * 0.6}, c + Point{0, s * 0.85},
                   c + Point{-s * 0.5, s * 0.6}, c + Point{-s * 0.55, 0}, c + Point{-s * 0.2, -s * 0.3}},
                  0.8);
    p.FillVertical(Colour::Hex(0xFFD23F), Colour::Hex(0xFF3B30), c.y - s, c.y + s * 0.85);
    p.SmoothShape(
        {c + Point{0, -s * 0.2}, c + Point{s * 0.3, s * 0.3}, c + Point{0, s * 0.7}, c + Point{-s * 0.3, s * 0.3}},
        0.9);
    p.Fill(Colour::Hex(0xFFF3B0));
}

}  // namespace

std::vector<Picture> UiPainter::Pictures() {
    return {{"ui/rpmStripes", kStripesWidth, kStripesHeight, Stripes},
            {"ui/rpmGauge", 640, 90, GaugeBack},
            {"ui/btAccelerate", 260, 260, Throttle},
            {"ui/hand", 150, 190, [](CairoPainter& p) { Hand(p, false); }},
            {"ui/hand2", 150, 190, [](CairoPainter& p) { Hand(p, true); }},
            {"ui/btPipoco", 150, 150, PopButton},
            {"ui/btEcho", 150, 150, [](CairoPainter& p) { EchoButton(p, true); }},
            {"ui/btEchoOff", 150, 150, [](CairoPainter& p) { EchoButton(p, false); }},
            {"ui/bonusGlow", 320, 120, BonusGlow},
            {"ui/btBack", 110, 110, BackButton},
            {"ui/btGift", 110, 110, GiftButton},
            {"ui/black", kScreenWidth, kScreenHeight, Black},
            {"ui/loading", kScreenWidth, kScreenHeight, LoadingOverlay},
            {"ui/imgLoading", 160, 160, Spinner}};
}

Colour UiPainter::StripeColour(int stripe) {
    // Dividing by kStripes - 1 puts the last stripe at exactly 1. Each half of the range is then
    // stretched to 0..1 for its own blend: stripe 6 has t = 0.26 and lies 52% of the way from cold
    // to warm, stripe 12 has t = 0.52 and lies 4% of the way from warm to hot.
    double t = static_cast<double>(stripe) / (kStripes - 1);
    if (t < 0.5) return palette::kGaugeCold.Mix(palette::kGaugeWarm, t * 2);
    return palette::kGaugeWarm.Mix(palette::kGaugeHot, (t - 0.5) * 2);
}

void UiPainter::Stripes(CairoPainter& p) {
    // Each 25-pixel slot holds one slanted bar, so a mask 25 × n wide shows exactly n stripes.
    for (int i = 0; i < kStripes; ++i) {
        Colour c = StripeColour(i);
        StripePath(p, i * kStripeSlot, 0);
        // The gradient spans 3 to 47, the same top and bottom that StripePath gives the bar.
        p.FillVertical(c.Lighter(0.35), c.Darker(0.12), 3, kStripesHeight - 3, true);
        p.Stroke(c.Darker(0.4), 1.2);
    }
}

void UiPainter::GaugeBack(CairoPainter& p) {
    // The gauge's panel; its inner slot shows the unlit stripes, which the lit ones cover.
    UiShapes::Panel(p, 2, 2, 636, 82, 18, 1);
    p.RoundedRect(16, 16, 608, 58, 10);
    p.Fill(palette::kBackground);
    // Starting at (20, 20) puts the bars between y = 23 and y = 67, inside the slot's 16 to 74.
    // The stripes picture has to be placed at this same offset to cover them.
    Point at = kGaugeStripesOffset;
    for (int i = 0; i < kStripes; ++i) {
        StripePath(p, at.x + i * kStripeSlot, at.y);
        p.Fill(StripeColour(i).WithAlpha(0.16));
    }
}

void UiPainter::Throttle(CairoPainter& p) {
    UiShapes::RoundButton(p, 260, palette::kAccent);
    // This is RoundButtonCentre(260) written out, so it has to follow any change of the button's
    // size.
    Point c{130, 127};
    cairo_t* cr = p.cr();
    // A rev counter: the dial's arc, its red zone, and the needle swung towards it.
    cairo_new_path(cr);
    // Cairo's angles grow clockwise on screen, from the right. The dial runs from lower left (0.75
    // pi) over the top to lower right (2.25 pi), leaving the bottom quarter open for the chevrons.
    cairo_arc(cr, c.x, c.y, 66, M_PI * 0.75, M_PI * 2.05);
    p.Stroke(Colour::Hex(0xFFFFFF), 12);
    cairo_new_path(cr);
    cairo_arc(cr, c.x, c.y, 66, M_PI * 2.05, M_PI * 2.25);
    p.Stroke(palette::kDanger.Darker(0.1), 12);
    for (int i = 0; i <= 8; ++i) {
        double a = M_PI * (0.75 + 1.5 * i / 8);
        Point from = c + Point{std::cos(a), std::sin(a)} * 44, to = c + Point{std::cos(a), std::sin(a)} * 52;
        // Each move starts a new piece of one path, so the single stroke after the loop draws all
        // nine ticks. The path must be empty when the loop begins, which the red zone's stroke
        // sees to.
        cairo_move_to(cr, from.x, from.y);
        cairo_line_to(cr, to.x, to.y);
    }
    p.Stroke(Colour{1, 1, 1, 0.85}, 4);
    // The needle stops short of the red zone, which begins at 2.05 pi.
    double needle = M_PI * 1.9;
    p.Capsule(c, c + Point{std::cos(needle), std::sin(needle)} * 58, 9);
    p.Fill(Colour::Hex(0xFFFFFF));
    p.Circle(c, 13);
    p.Fill(palette::kBackground, true);
    p.Stroke(Colour::Hex(0xFFFFFF), 3);
    // Three chevrons under the dial: "more".
    for (int i = 0; i < 3; ++i) {
        // Counted from the bottom: the chevrons climb 13 pixels at a time while their opacity
        // grows from 0.55 to 0.95.
        double y = c.y + 70 - i * 13;
        cairo_new_path(cr);
        cairo_move_to(cr, c.x - 22, y + 8);
        cairo_line_to(cr, c.x, y - 4);
        cairo_line_to(cr, c.x + 22, y + 8);
        p.Stroke(Colour{1, 1, 1, 0.55 + 0.2 * i}, 5);
    }
}

// The parts are painted from back to front: fingers and thumb first, then the palm over their
// lower ends, then the cuff over the palm's edge. Changing the order would show outlines that are
// now covered.
void UiPainter::Hand(CairoPainter& p, bool pressing) {
    // A cartoon glove pointing up with its index finger; pressing, the finger is shorter (pushed
    // in) and rings spread from the fingertip.
    Colour glove = Colour::Hex(0xFFFFFF);
    Colour line = palette::kOutline;
    Point tip = pressing ? kPressingHandTip : kHandTip;
    // The finger's lower end stays at 118 in both poses, so moving its top from 24 to 52 is what
    // shortens it.
    double top = tip.y + 12;
    if (pressing) {
        cairo_t* cr = p.cr();
        for (int i = 0; i < 2; ++i) {
            cairo_new_path(cr);
            // The arc covers the upper side of the tip only, so the rings, of radius 18 and 32,
            // stay clear of the finger.
            cairo_arc(cr, tip.x, tip.y, 18 + i * 14, M_PI * 1.05, M_PI * 1.95);
            p.Stroke(palette::kAccent.WithAlpha(0.9 - i * 0.35), 5);
        }
    }
    auto outlined = [&](double shade) {
        p.Fill(glove.Darker(shade), true);
        p.Stroke(line, 3);
    };
    p.Capsule({tip.x, top}, {tip.x, 118}, 26);
    p.SoftShadow(Colour{0, 0, 0, 0.25}, 5);
    p.Capsule({tip.x, top}, {tip.x, 118}, 26);
    outlined(0);
    for (int i = 0; i < 3; ++i) {
        double x = tip.x + 26 + i * 20;
        p.Capsule({x, 96.0 + i * 6}, {x, 128}, 22);
        outlined(0.04);
    }
    p.Capsule({tip.x - 18, 140}, {tip.x - 40, 112}, 22);
    outlined(0.02);
    // The palm starts at 110, above the ends of the fingers at 118 and 128, and so hides where
    // they join.
    p.SmoothShape({{tip.x - 16, 110}, {tip.x + 86, 110}, {tip.x + 80, 176}, {tip.x - 6, 178}}, 0.5);
    outlined(0);
    p.RoundedRect(tip.x - 8, 170, 88, 18, 6);
    p.Fill(palette::kAccent, true);
    p.Stroke(line, 3);
    p.Capsule({tip.x - 4, top + 8}, {tip.x - 4, top + 20}, 5);
    p.Fill(Colour::Hex(0xD9DDE2));
}

void UiPainter::PopButton(CairoPainter& p) {
    UiShapes::RoundButton(p, 150, palette::kPanel.Lighter(0.05));
    // The flame reaches 40 above its centre but 34 below, so at y = 76 it spans 36 to 110, about
    // evenly round the button's centre at 72.
    FlameIcon(p, {75, 76}, 40);
}

void UiPainter::EchoButton(CairoPainter& p, bool on) {
    // The same solid button either way, so that neither state looks disabled: with the echo on, a
    // speaker with waves spreading from it, lit in the accent; off, the speaker's own sound
    // alone, the echo's waves only traced.
    UiShapes::RoundButton(p, 150, palette::kPanel.Lighter(0.05));
    p.Polygon({{40, 62}, {54, 62}, {74, 44}, {74, 104}, {54, 86}, {40, 86}});
    p.Fill(palette::kText);
    cairo_t* cr = p.cr();
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, 74, 74, 16 + i * 14, -M_PI * 0.3, M_PI * 0.3);
        if (on) p.Stroke(palette::kAccent.Lighter(0.1 * i).WithAlpha(1 - i * 0.15), 6);
        else p.Stroke(i == 0 ? palette::kText : Colour{1, 1, 1, 0.16}, i == 0 ? 6 : 3);
    }
}

void UiPainter::BonusGlow(CairoPainter& p) {
    // A soft pill of warm light, brightest along its middle, for the bonus to pulse on: no edge
    // anywhere, so that copies of it growing and fading read as light, not as shapes.
    const double w = p.width(), h = p.height();
    cairo_t* cr = p.cr();
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w / h, 1);
    cairo_arc(cr, 0, 0, h / 2, 0, 2 * M_PI);
    cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0, 0, 0, h / 2);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.86, 0.55, 0.9);
    cairo_pattern_add_color_stop_rgba(glow, 0.35, 1, 0.62, 0.2, 0.55);
    cairo_pattern_add_color_stop_rgba(glow, 0.7, 1, 0.45, 0.1, 0.16);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.4, 0.1, 0);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    cairo_restore(cr);
}

void UiPainter::BackButton(CairoPainter& p) {
    UiShapes::Panel(p, 8, 6, 94, 92, 22, 2);
    cairo_t* cr = p.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 62, 28);
    cairo_line_to(cr, 38, 52);
    cairo_line_to(cr, 62, 76);
    p.Stroke(palette::kText, 10);
}

void UiPainter::GiftButton(CairoPainter& p) {
    UiShapes::Panel(p, 8, 6, 94, 92, 22, 2);
    // A gift box: the box and its lid in the accent, a pale ribbon round it and a bow on top.
    Colour box = palette::kAccent, ribbon = palette::kAccent.Lighter(0.75);
    double cx = 55, lidTop = 43, lidBottom = 55, bottom = 80;
    cairo_t* cr = p.cr();
    // The bow's loops mirror each other through the sign of side. They come first so that the lid
    // and ribbon cover their roots.
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx, lidTop);
        cairo_curve_to(cr, cx + side * 6, lidTop - 16, cx + side * 22, lidTop - 14, cx + side * 15, lidTop - 2);
        cairo_close_path(cr);
        p.Stroke(ribbon, 5);
    }
    // The box begins one pixel up under the lid, so no seam shows between them.
    p.RoundedRect(cx - 21, lidBottom - 1, 42, bottom - lidBottom + 1, 4);
    p.FillVertical(box, box.Darker(0.22), lidBottom, bottom);
    p.RoundedRect(cx - 25, lidTop, 50, lidBottom - lidTop, 4);
    p.FillVertical(box.Lighter(0.2), box.Darker(0.05), lidTop, lidBottom);
    p.RoundedRect(cx - 25, lidBottom - 1, 50, 3, 1);
    p.Fill(Colour{0, 0, 0, 0.18});
    p.RoundedRect(cx - 4.5, lidTop, 9, bottom - lidTop, 1.5);
    p.Fill(ribbon);
}

void UiPainter::Black(CairoPainter& p) {
    cairo_set_source_rgba(p.cr(), 0, 0, 0, 1);
    cairo_paint(p.cr());
}

// Only the shading and the glow: the garage shows this picture between and beside its cards, and
// a window wider than a phone stretches its edge columns across the bands, so any band or pattern
// drawn across it would peek out there.
void UiPainter::LoadingOverlay(CairoPainter& p) {
    p.RoundedRect(0, 0, kScreenWidth, kScreenHeight, 0);
    p.FillVertical(palette::kBackground.Lighter(0.04), palette::kBackground.Darker(0.25), 0, kScreenHeight);
    Point c{kScreenWidth / 2.0, kScreenHeight / 2.0};
    p.Circle(c, 420);
    p.FillRadial(c, 420, palette::kAccent.WithAlpha(0.10), palette::kAccent.WithAlpha(0));
}

void UiPainter::Spinner(CairoPainter& p) {
    Point c{80, 80};
    cairo_t* cr = p.cr();
    p.Circle(c, 60);
    p.Stroke(Colour{1, 1, 1, 0.12}, 14);
    // An arc that fades towards its tail, and a bright head, so the turning reads at a glance.
    const int steps = 24;
    for (int i = 0; i < steps; ++i) {
        // The 24 pieces cover three quarters of a turn clockwise from the top, with opacity rising
        // from 0.1 to about 0.96. Each runs 0.02 radians into the next, so that no gap shows
        // between them.
        double a0 = -M_PI / 2 + 1.5 * M_PI * i / steps, a1 = -M_PI / 2 + 1.5 * M_PI * (i + 1) / steps;
        cairo_new_path(cr);
        cairo_arc(cr, c.x, c.y, 60, a0, a1 + 0.02);
        p.Stroke(palette::kAccent.WithAlpha(0.1 + 0.9 * i / steps), 14);
    }
    // The head sits where the last piece ends, at angle pi, which is the point (20, 80).
    double head = -M_PI / 2 + 1.5 * M_PI;
    p.Circle(c + Point{std::cos(head), std::sin(head)} * 60, 10);
    p.Fill(Colour::Hex(0xFFFFFF));
}

}  // namespace artgen
