#include "TitlePainter.h"

#include <cmath>

#include "UiShapes.h"

namespace artgen {

namespace {

constexpr int kLogoWidth = 680, kLogoHeight = 300;
constexpr int kLanguageWidth = 460, kLanguageHeight = 110;
constexpr int kPolicySize = 96;
// The rev counter behind the logo: its centre, radius, and the sweep of its dial.
constexpr Point kDialCentre{kLogoWidth / 2.0, 250};
constexpr double kDialRadius = 232;
constexpr double kDialFrom = M_PI * 1.06, kDialTo = M_PI * 1.94, kRedFrom = M_PI * 1.76;

Point OnDial(double angle, double radius) { return kDialCentre + Point{std::cos(angle), std::sin(angle)} * radius; }

// Letters lean forward, as if moving: x is sheared about the line's middle.
void LeanForward(cairo_t* cr, Point about) {
    cairo_matrix_t shear;
    cairo_matrix_init(&shear, 1, 0, -0.18, 1, 0, 0);
    cairo_translate(cr, about.x, about.y);
    cairo_transform(cr, &shear);
    cairo_translate(cr, -about.x, -about.y);
}

}  // namespace

std::vector<Picture> TitlePainter::Pictures() {
    return {
        {"ui/title", kLogoWidth, kLogoHeight, Logo},
        {"ui/btLangEn", kLanguageWidth, kLanguageHeight, [](CairoPainter& p) { LanguageButton(p, "EN", "ENGLISH"); }},
        {"ui/btLangPt", kLanguageWidth, kLanguageHeight, [](CairoPainter& p) { LanguageButton(p, "PT", "PORTUGUÊS"); }},
        {"ui/btPolicy", kPolicySize, kPolicySize, PolicyButton}};
}

void TitlePainter::Logo(CairoPainter& p) {
    RevCounter(p);
    LogoLine(p, "REV", {kLogoWidth / 2.0, 130}, 168);
    LogoLine(p, "STAND", {kLogoWidth / 2.0, 248}, 100);
}

void TitlePainter::RevCounter(CairoPainter& p) {
    cairo_t* cr = p.cr();
    // A dark dial face behind the letters keeps them clear of whatever bright is behind the logo.
    cairo_new_path(cr);
    cairo_arc(cr, kDialCentre.x, kDialCentre.y, kDialRadius, kDialFrom, kDialTo);
    cairo_close_path(cr);
    p.FillRadial(kDialCentre, kDialRadius, palette::kBackground.WithAlpha(0.7), palette::kBackground.WithAlpha(0.45));
    // The dial's dark band with a faint warm glow round it, then the red zone at the top of the range.
    cairo_new_path(cr);
    cairo_arc(cr, kDialCentre.x, kDialCentre.y, kDialRadius, kDialFrom, kDialTo);
    p.Stroke(palette::kAccent.WithAlpha(0.16), 34, true);
    p.Stroke(palette::kOutline.WithAlpha(0.85), 22, true);
    p.Stroke(palette::kPanel.Lighter(0.06), 16);
    cairo_new_path(cr);
    cairo_arc(cr, kDialCentre.x, kDialCentre.y, kDialRadius, kRedFrom, kDialTo);
    p.Stroke(palette::kDanger.WithAlpha(0.35), 26, true);
    p.Stroke(palette::kDanger, 16);
    // Ticks across the band: a long one at each thousand, a short one between.
    const int thousands = 10;
    for (int i = 0; i <= 2 * thousands; ++i) {
        double a = kDialFrom + (kDialTo - kDialFrom) * i / (2 * thousands);
        bool major = i % 2 == 0;
        Point from = OnDial(a, kDialRadius - (major ? 7 : 4)), to = OnDial(a, kDialRadius + (major ? 7 : 4));
        cairo_new_path(cr);
        cairo_move_to(cr, from.x, from.y);
        cairo_line_to(cr, to.x, to.y);
        p.Stroke(a > kRedFrom ? Colour::Hex(0xFFFFFF) : palette::kText.WithAlpha(major ? 0.9 : 0.55), major ? 3 : 2);
    }
}

void TitlePainter::LogoLine(CairoPainter& p, const std::string& text, Point centre, double size) {
    cairo_t* cr = p.cr();
    cairo_save(cr);
    LeanForward(cr, centre);
    UiShapes::LabelPath(p, text, centre, size);
    cairo_path_t* letters = cairo_copy_path(cr);
    double cap = size * 0.73;
    double top = centre.y - cap / 2, bottom = centre.y + cap / 2;
    // A warm glow, a dark rim, the gauge's hot end from top to bottom, then a gloss over the
    // letters' upper half.
    p.SoftShadow(palette::kAccent.WithAlpha(0.4), 12);
    cairo_append_path(cr, letters);
    p.Stroke(palette::kOutline, 6, true);
    cairo_pattern_t* heat = cairo_pattern_create_linear(0, top, 0, bottom);
    cairo_pattern_add_color_stop_rgb(heat, 0, palette::kGaugeWarm.r, palette::kGaugeWarm.g, palette::kGaugeWarm.b);
    cairo_pattern_add_color_stop_rgb(heat, 0.45, palette::kAccent.r, palette::kAccent.g, palette::kAccent.b);
    cairo_pattern_add_color_stop_rgb(heat, 1, palette::kGaugeHot.r, palette::kGaugeHot.g, palette::kGaugeHot.b);
    cairo_set_source(cr, heat);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(heat);
    cairo_clip(cr);
    p.RoundedRect(0, top - 10, kLogoWidth, cap * 0.42 + 10, 0);
    p.FillVertical(Colour{1, 1, 1, 0.32}, Colour{1, 1, 1, 0.08}, top, top + cap * 0.42);
    cairo_path_destroy(letters);
    cairo_restore(cr);
}

void TitlePainter::LanguageButton(CairoPainter& p, const std::string& badge, const std::string& name) {
    double x = 8, y = 6, w = kLanguageWidth - 16, h = kLanguageHeight - 18;
    UiShapes::FaceButton(p, x, y, w, h, 24, 6, palette::kAccent);
    double midY = y + h / 2;
    // The badge: the language's code in a darker round seal at the left.
    Point seal{x + 50, midY};
    p.Circle(seal, 28);
    p.FillVertical(palette::kAccent.Darker(0.38), palette::kAccent.Darker(0.24), seal.y - 28, seal.y + 28, true);
    p.Stroke(palette::kAccent.Lighter(0.35), 2);
    UiShapes::LabelPath(p, badge, seal, 22);
    p.Fill(Colour::Hex(0xFFFFFF));
    // The name, centred in the room right of the badge, over a soft shade so the white reads on orange.
    Point at{(seal.x + 28 + x + w) / 2, midY};
    cairo_t* cr = p.cr();
    cairo_save(cr);
    cairo_translate(cr, 0, 2);
    UiShapes::LabelPath(p, name, at, 40);
    p.SoftShadow(Colour{0.35, 0.12, 0, 0.35}, 3);
    cairo_restore(cr);
    UiShapes::LabelPath(p, name, at, 40);
    p.Fill(Colour::Hex(0xFFFFFF));
}

void TitlePainter::PolicyButton(CairoPainter& p) {
    UiShapes::RoundButton(p, kPolicySize, palette::kPanel.Lighter(0.05));
    // A shield with a tick: the data is looked after.
    Point c = UiShapes::RoundButtonCentre(kPolicySize);
    double top = c.y - 21, bottom = c.y + 23, half = 18;
    cairo_t* cr = p.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, c.x, top);
    cairo_curve_to(cr, c.x + 8, top + 5, c.x + 14, top + 6, c.x + half, top + 5);
    cairo_curve_to(cr, c.x + half + 1, top + 24, c.x + 12, bottom - 8, c.x, bottom);
    cairo_curve_to(cr, c.x - 12, bottom - 8, c.x - half - 1, top + 24, c.x - half, top + 5);
    cairo_curve_to(cr, c.x - 14, top + 6, c.x - 8, top + 5, c.x, top);
    cairo_close_path(cr);
    p.FillVertical(palette::kText, palette::kText.Darker(0.12), top, bottom);
    cairo_new_path(cr);
    cairo_move_to(cr, c.x - 9, c.y + 1);
    cairo_line_to(cr, c.x - 2, c.y + 8);
    cairo_line_to(cr, c.x + 10, c.y - 6);
    p.Stroke(palette::kAccent.Darker(0.08), 5.5);
}

}  // namespace artgen
