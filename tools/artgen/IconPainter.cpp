#include "IconPainter.h"

#include <algorithm>
#include <cmath>

#include "UiShapes.h"

namespace artgen {

namespace {

// Everything is laid out on a 512-unit square and scaled to the size drawn.
constexpr double kDesign = 512;
constexpr Point kCentre{256, 272};
constexpr double kRadius = 168;
// A rev counter's sweep: from the lower left, over the top, to the lower right.
constexpr double kFrom = M_PI * 0.75, kTo = M_PI * 2.25;
constexpr double kNeedleAt = 0.72;  // of the sweep: high up the range, pointing up and right
constexpr int kStripes = 24;        // as many as the stand's gauge has

double AngleAt(double t) { return kFrom + (kTo - kFrom) * t; }
Point OnDial(double angle, double radius) { return kCentre + Point{std::cos(angle), std::sin(angle)} * radius; }

// The stand gauge's colours along the sweep: cold, warm, hot.
Colour GaugeAt(double t) {
    return t < 0.5 ? palette::kGaugeCold.Mix(palette::kGaugeWarm, t * 2)
                   : palette::kGaugeWarm.Mix(palette::kGaugeHot, (t - 0.5) * 2);
}

// Below 64 px a tick, a stripe's gap or a letter is a smudge: the small icons keep the band and
// the needle, bolder.
bool IsSmall(int size) { return size < 64; }

}  // namespace

std::vector<Picture> IconPainter::Pictures() {
    std::vector<Picture> pictures;
    for (int size : {16, 32, 48, 64, 128, 256, 512}) {
        std::string folder = std::to_string(size) + "x" + std::to_string(size);
        pictures.push_back(
            {"hicolor/" + folder + "/apps/" + kName, size, size, [size](CairoPainter& p) { Draw(p, size); }});
    }
    return pictures;
}

std::vector<Picture> IconPainter::WindowPictures() {
    constexpr int kSize = 64;
    return {{"icon", kSize, kSize, [](CairoPainter& p) { Draw(p, kSize); }}};
}

std::vector<Picture> IconPainter::MaskablePictures() {
    constexpr int kSize = 512;
    return {{"revstand-maskable-512", kSize, kSize, [](CairoPainter& p) { DrawMaskable(p, kSize); }}};
}

void IconPainter::Draw(CairoPainter& p, int size) {
    cairo_scale(p.cr(), size / kDesign, size / kDesign);
    Tile(p, kDesign / size);
    Dial(p, size);
}

void IconPainter::DrawMaskable(CairoPainter& p, int size) {
    cairo_t* cr = p.cr();
    cairo_scale(cr, size / kDesign, size / kDesign);
    // The launcher cuts the edges away with a mask of its own: the panel runs to them, unframed.
    cairo_rectangle(cr, 0, 0, kDesign, kDesign);
    p.FillVertical(palette::kPanel.Lighter(0.08), palette::kBackground, 0, kDesign);
    // The dial and its label reach 224 units from the middle of their box: shrunk about it, they
    // stay 25 units inside the safe circle of 205.
    constexpr Point kMotifMiddle{256, 266};
    constexpr double kShrink = 0.8;
    cairo_translate(cr, kDesign / 2, kDesign / 2);
    cairo_scale(cr, kShrink, kShrink);
    cairo_translate(cr, -kMotifMiddle.x, -kMotifMiddle.y);
    Dial(p, size);
}

void IconPainter::Dial(CairoPainter& p, int size) {
    Band(p, !IsSmall(size));
    if (!IsSmall(size)) Ticks(p);
    Needle(p, IsSmall(size));
    if (size >= 128) Label(p);
}

void IconPainter::Tile(CairoPainter& p, double pixel) {
    // The dark panel of the game's screens, filling the square but for a margin of about a pixel.
    double margin = std::max(16.0, pixel), side = kDesign - 2 * margin;
    p.RoundedRect(margin, margin, side, side, 96);
    p.FillVertical(palette::kPanel.Lighter(0.08), palette::kBackground, margin, margin + side, true);
    p.Stroke(palette::kPanelEdge, std::max(6.0, pixel));
}

void IconPainter::Band(CairoPainter& p, bool striped) {
    cairo_t* cr = p.cr();
    // A dark track under the band keeps the colours apart from the panel.
    cairo_new_path(cr);
    cairo_arc(cr, kCentre.x, kCentre.y, kRadius, kFrom, kTo);
    p.Stroke(palette::kOutline, striped ? 72 : 100);
    // The band: the gauge's stripes with a gap between each, or one unbroken ramp when small.
    const int pieces = striped ? kStripes : 48;
    const double gap = striped ? 0.012 : 0;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    for (int i = 0; i < pieces; ++i) {
        double t0 = static_cast<double>(i) / pieces, t1 = static_cast<double>(i + 1) / pieces;
        cairo_new_path(cr);
        cairo_arc(cr, kCentre.x, kCentre.y, kRadius, AngleAt(t0 + gap), AngleAt(t1 - gap) + (striped ? 0 : 0.01));
        p.Stroke(GaugeAt((t0 + t1) / 2), striped ? 52 : 80);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
}

void IconPainter::Ticks(CairoPainter& p) {
    cairo_t* cr = p.cr();
    // A tick at each thousand, inside the band, white in the red zone.
    const int thousands = 10;
    for (int i = 0; i <= thousands; ++i) {
        double t = static_cast<double>(i) / thousands, a = AngleAt(t);
        Point from = OnDial(a, kRadius - 48), to = OnDial(a, kRadius - 74);
        cairo_new_path(cr);
        cairo_move_to(cr, from.x, from.y);
        cairo_line_to(cr, to.x, to.y);
        p.Stroke(t >= 0.8 ? palette::kDanger.Lighter(0.2) : palette::kText.WithAlpha(0.8), 10);
    }
}

void IconPainter::Needle(CairoPainter& p, bool small) {
    cairo_t* cr = p.cr();
    double a = AngleAt(kNeedleAt);
    Point along{std::cos(a), std::sin(a)}, across{-along.y, along.x};
    double base = small ? 40 : 22, length = small ? kRadius + 10 : kRadius - 30;
    Point tip = kCentre + along * length, tail = kCentre - along * (small ? 20 : 44);
    p.Polygon({tail + across * (base * 0.6), kCentre + across * base, tip + across * (small ? 14 : 4),
               tip - across * (small ? 14 : 4), kCentre - across * base, tail - across * (base * 0.6)});
    if (!small) {
        cairo_path_t* shape = cairo_copy_path(cr);
        p.SoftShadow(palette::kAccent.WithAlpha(0.3), 12);
        cairo_new_path(cr);
        cairo_append_path(cr, shape);
        cairo_path_destroy(shape);
    }
    p.Stroke(palette::kOutline, small ? 20 : 10, true);
    p.FillVertical(palette::kAccent.Lighter(0.25), palette::kAccent.Darker(0.1), kCentre.y - kRadius, kCentre.y + 40);
    // The hub: a chrome cap over the needle's root.
    double hub = small ? 44 : 40;
    p.Circle(kCentre, hub);
    p.FillVertical(palette::kChrome, palette::kSteel.Darker(0.2), kCentre.y - hub, kCentre.y + hub, true);
    p.Stroke(palette::kOutline, small ? 16 : 8);
}

void IconPainter::Label(CairoPainter& p) {
    // "REV" in the dial's open foot, in the title's hot lettering.
    Point at{kCentre.x, 428};
    double size = 92;
    UiShapes::LabelPath(p, "REV", at, size);
    p.Stroke(palette::kOutline, 10, true);
    p.FillVertical(palette::kGaugeWarm, palette::kGaugeHot, at.y - size * 0.37, at.y + size * 0.37);
}

}  // namespace artgen
