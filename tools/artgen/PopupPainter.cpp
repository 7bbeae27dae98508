/*
 * Pairs picture keys and pixel sizes with painter functions; listing them draws nothing, as
 * drawing starts only when a painter is called with a canvas. A painter reads its size back from
 * that canvas, so one function can serve pictures of several sizes. Buttons and icons lay down
 * their face or tile first and the white or coloured mark after it, because later paint covers
 * earlier. The painters share no state beyond the colour constants.
 */
#include "PopupPainter.h"

#include <cmath>

#include "UiShapes.h"

namespace artgen {

namespace {

constexpr Colour kWhite = Colour::Hex(0xFFFFFF);
// The icons keep the colours players know the kinds of page by, toned to sit on the dark panel.
constexpr Colour kVideoRed = Colour::Hex(0xE53935);
constexpr Colour kPageBlue = Colour::Hex(0x3B6FD8);
constexpr Colour kStoreGreen = Colour::Hex(0x2FB36E);
constexpr Colour kCameraPink = Colour::Hex(0xD6336C);
constexpr Colour kCameraGold = Colour::Hex(0xFFB13B);

// A rounded icon tile filling the picture, lifted by a soft shadow, with one vertical gradient.
void IconTile(CairoPainter& p, Colour top, Colour bottom) {
    // Only the width is read, so the picture must be square. At 140 px the inset is 9.8 and the
    // tile 120.4 across.
    double s = p.width(), inset = s * 0.07, r = s * 0.24;
    // The shadow's shape is 2 px narrower than the tile at each side and ends 3 px below it, so it
    // shows mainly underneath.
    p.RoundedRect(inset + 2, inset + 5, s - 2 * inset - 4, s - 2 * inset - 2, r);
    p.SoftShadow(Colour{0, 0, 0, 0.4}, s * 0.04);
    p.RoundedRect(inset, inset, s - 2 * inset, s - 2 * inset, r);
    p.FillVertical(top, bottom, inset, s - inset, true);
    p.Stroke(top.Lighter(0.3), s * 0.02);
}

}  // namespace

std::vector<Picture> PopupPainter::Pictures() {
    // One painter draws both panel heights. ActionButton also needs a face colour, so lambdas
    // supply it and leave the one-argument call that a picture expects.
    return {{"ui/popupMid", kPanelWidth, kPanelMid, Panel},
            {"ui/popupShort", kPanelWidth, kPanelShort, Panel},
            {"ui/btClose", 88, 88, CloseButton},
            {"ui/btPopup", 320, 96, [](CairoPainter& p) { ActionButton(p, palette::kAccent); }},
            {"ui/btPopupSmall", 250, 90, [](CairoPainter& p) { ActionButton(p, palette::kAccent); }},
            {"ui/btPopupCancel", 250, 90, [](CairoPainter& p) { ActionButton(p, palette::kPanel.Lighter(0.2)); }},
            {"ui/inputField", 480, 90, InputField},
            {"ui/btRestart", 150, 150, RestartButton},
            {"ui/btCredits", 96, 96, CreditsButton},
            {"ui/btLinkYoutube", kIconSize, kIconSize, YoutubeIcon},
            {"ui/btLinkGoogleplay", kIconSize, kIconSize, StoreIcon},
            {"ui/btLinkInstagram", kIconSize, kIconSize, CameraIcon},
            {"ui/btLinkFacebook", kIconSize, kIconSize, PageIcon},
            {"ui/btLinkWebsite", kIconSize, kIconSize, WebIcon}};
}

void PopupPainter::Panel(CairoPainter& p) {
    double w = p.width(), h = p.height();
    UiShapes::Panel(p, 4, 2, w - 8, h - 10, 18, 1.5);
    // A warm band along the top edge ties the dialog to the game's accent.
    p.RoundedRect(40, 8, w - 80, 5, 2.5);
    p.Fill(palette::kAccent.WithAlpha(0.85));
}

void PopupPainter::CloseButton(CairoPainter& p) {
    double s = p.width();
    UiShapes::RoundButton(p, s, palette::kPanel.Lighter(0.12));
    Point c = UiShapes::RoundButtonCentre(s);
    double arm = s * 0.17;
    p.Capsule(c + Point{-arm, -arm}, c + Point{arm, arm}, 7);
    p.Fill(kWhite);
    p.Capsule(c + Point{-arm, arm}, c + Point{arm, -arm}, 7);
    p.Fill(kWhite);
}

void PopupPainter::ActionButton(CairoPainter& p, Colour face) {
    double w = p.width(), h = p.height() - 14;
    // A radius of half the face's height rounds the ends fully. In a 96 px picture the face runs
    // from 4 to 86, leaving 10 px beneath it.
    UiShapes::FaceButton(p, 6, 4, w - 12, h, h / 2, 4, face);
}

void PopupPainter::InputField(CairoPainter& p) {
    double w = p.width(), h = p.height();
    p.RoundedRect(2, 2, w - 4, h - 4, 14);
    p.FillVertical(palette::kBackground, palette::kBackground.Lighter(0.06), 2, h - 2, true);
    // The stroke straddles the edge and reaches 1.25 px outwards, so the 2 px inset keeps it from
    // being cut off by the picture's border.
    p.Stroke(palette::kAccent.WithAlpha(0.8), 2.5);
}

void PopupPainter::RestartButton(CairoPainter& p) {
    double s = p.width();
    UiShapes::RoundButton(p, s, palette::kAccent);
    Point c = UiShapes::RoundButtonCentre(s);
    double r = s * 0.22;
    cairo_t* cr = p.cr();
    cairo_new_path(cr);
    // Angles grow clockwise on screen, as y points down. The arc starts at the upper right (315°)
    // and sweeps 306°, stopping just left of the top; the 54° gap makes it read as a turning
    // arrow.
    cairo_arc(cr, c.x, c.y, r, M_PI * 1.75, M_PI * 3.45);
    p.Stroke(kWhite, s * 0.075);
    // The arrow head at the arc's start, pointing on round the circle.
    Point tip = c + Point{std::cos(M_PI * 1.75), std::sin(M_PI * 1.75)} * r;
    double a = s * 0.11;
    p.Polygon({tip + Point{a, -a * 0.2}, tip + Point{-a * 0.35, -a * 0.95}, tip + Point{-a * 0.15, a * 0.75}});
    p.Fill(kWhite);
}

void PopupPainter::CreditsButton(CairoPainter& p) {
    double s = p.width();
    UiShapes::RoundButton(p, s, palette::kPanel.Lighter(0.05));
    Point c = UiShapes::RoundButtonCentre(s);
    // A star: the studio's thanks and the people behind the game.
    std::vector<Point> star;
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36° apart, alternate between the outer and inner radius, starting with a
        // point straight up. At 96 px the radii are about 25 and 10.6.
        double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 == 0 ? s * 0.26 : s * 0.11;
        star.push_back(c + Point{std::cos(a), std::sin(a)} * r);
    }
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), star[0].x, star[0].y);
    for (const Point& point : star) cairo_line_to(p.cr(), point.x, point.y);
    cairo_close_path(p.cr());
    // The lower points reach only 0.21 of the size below the centre, since sin 54° × 0.26 ≈ 0.21,
    // so the gradient ends at 0.22 rather than 0.26.
    p.FillVertical(Colour::Hex(0xFFD23F), palette::kAccent, c.y - s * 0.26, c.y + s * 0.22);
}

void PopupPainter::YoutubeIcon(CairoPainter& p) {
    double s = p.width();
    IconTile(p, kVideoRed.Lighter(0.1), kVideoRed.Darker(0.15));
    Point c{s / 2, s / 2};
    p.Polygon({c + Point{-s * 0.13, -s * 0.18}, c + Point{s * 0.2, 0}, c + Point{-s * 0.13, s * 0.18}});
    p.Fill(kWhite);
}

void PopupPainter::StoreIcon(CairoPainter& p) {
    double s = p.width();
    IconTile(p, palette::kPanel.Lighter(0.15), palette::kPanel.Darker(0.05));
    // A play triangle split into four coloured wedges, as a shop's front for games.
    Point a{s * 0.33, s * 0.24}, b{s * 0.33, s * 0.76}, tip{s * 0.76, s * 0.5}, mid{s * 0.52, s * 0.5};
    p.Polygon({a, mid, b});
    p.Fill(Colour::Hex(0x39D0FF));
    p.Polygon({a, tip, mid});
    p.Fill(kStoreGreen);
    p.Polygon({b, mid, tip});
    p.Fill(palette::kDanger);
    // Painted last, as it overlaps the green and red wedges. At its right end the big triangle is
    // about 0.048 of the size high on each side of the middle, so 0.045 stays inside the outline.
    p.Polygon({mid, tip + Point{-s * 0.08, -s * 0.045}, tip + Point{-s * 0.08, s * 0.045}});
    p.Fill(Colour::Hex(0xFFD23F));
}

void PopupPainter::CameraIcon(CairoPainter& p) {
    double s = p.width();
    IconTile(p, kCameraGold, kCameraPink.Darker(0.1));
    Point c{s / 2, s / 2};
    p.RoundedRect(s * 0.27, s * 0.27, s * 0.46, s * 0.46, s * 0.13);
    p.Stroke(kWhite, s * 0.055);
    p.Circle(c, s * 0.11);
    p.Stroke(kWhite, s * 0.055);
    // The dot fits between the lens ring and the frame, touching neither.
    p.Circle(c + Point{s * 0.14, -s * 0.14}, s * 0.03);
    p.Fill(kWhite);
}

void PopupPainter::PageIcon(CairoPainter& p) {
    double s = p.width();
    IconTile(p, kPageBlue.Lighter(0.1), kPageBlue.Darker(0.15));
    UiShapes::LabelPath(p, "f", {s * 0.54, s * 0.52}, s * 0.62);
    p.Fill(kWhite);
}

void PopupPainter::WebIcon(CairoPainter& p) {
    double s = p.width();
    IconTile(p, palette::kAccent.Lighter(0.1), palette::kAccent.Darker(0.2));
    Point c{s / 2, s / 2};
    double r = s * 0.26, line = s * 0.04;
    cairo_t* cr = p.cr();
    p.Circle(c, r);
    p.Stroke(kWhite, line);
    p.Ellipse(c, r * 0.45, r);
    p.Stroke(kWhite, line);
    for (double y : {-0.45, 0.0, 0.45}) {
        // Half the circle's chord at that height, so each line ends on the rim: for y = 0.45 it is
        // about 0.89 of the radius. Here y is a fraction of the radius and must stay within ±1, or
        // the root is not a number.
        double half = r * std::sqrt(1 - y * y);
        cairo_new_path(cr);
        cairo_move_to(cr, c.x - half, c.y + y * r);
        cairo_line_to(cr, c.x + half, c.y + y * r);
        p.Stroke(kWhite, line);
    }
}

}  // namespace artgen
