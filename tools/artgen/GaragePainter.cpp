#include "GaragePainter.h"

#include <algorithm>

#include "BikeCatalogue.h"
#include "BikeDrawingGeometry.h"
#include "BikePainter.h"
#include "UiShapes.h"

namespace artgen {

namespace {

constexpr int kCardWidth = 310, kCardHeight = 230;
constexpr int kLockWidth = 290, kLockHeight = 140;
constexpr int kButtonWidth = 280, kButtonHeight = 46;
constexpr int kPageButtonSize = 96;
// The money colour taken deeper, so that a white icon and label read on it.
constexpr Colour kGoGreen = Colour::Hex(0x7CD992).Mix(Colour::Hex(0x11702F), 0.6);
constexpr Colour kWarmLight = Colour::Hex(0xFFB35A);
// In "ui/card": the floor line the showroom light falls on, where the tyres stand.
constexpr double kCardFloorY = 141;
// The garage fits a card picture, keeping its shape, into the lock's 290 × 140 box from y = 5 of
// the card, centred.
constexpr double kPictureBoxTop = 5;
constexpr double kShownScale = std::min(double(kLockWidth) / GaragePainter::kCardPictureWidth,
                                        double(kLockHeight) / GaragePainter::kCardPictureHeight);
constexpr double kShownInset = (kLockHeight - GaragePainter::kCardPictureHeight * kShownScale) / 2;
// How far down a card picture the floor line is shown: every bike's tyres stand there.
constexpr double kCardBaselineY = (kCardFloorY - kPictureBoxTop - kShownInset) / kShownScale;
// Room left around a bike on its card: about 4% of the width at each side, and at the top enough
// that mirrors and screens clear the card's rim, which runs only a pixel above the picture box.
constexpr double kCardSideMargin = 0.04 * GaragePainter::kCardPictureWidth;
constexpr double kCardTopMargin = 0.06 * GaragePainter::kCardPictureHeight;
// A pixel this opaque (of 255) belongs to the drawing: the faintest antialiasing does not.
constexpr int kDrawnAlpha = 16;
// The padlock is drawn 56 × 70 and shown at this scale: small enough to leave the bike in view.
constexpr double kPadlockScale = 0.8;

// The buy and go buttons share one face: a pill with its shadow inside the picture.
constexpr double kFaceTop = 2, kFaceHeight = kButtonHeight - 7;
void CardButtonFace(CairoPainter& p, Colour face) {
    UiShapes::FaceButton(p, 3, kFaceTop, kButtonWidth - 6, kFaceHeight, kFaceHeight / 2, 3, face);
}

// A pool of warm light: a circle squashed vertically, fading out from its middle.
void WarmPool(CairoPainter& p, Point centre, double radius, double squash, double alpha) {
    cairo_save(p.cr());
    cairo_translate(p.cr(), centre.x, centre.y);
    cairo_scale(p.cr(), 1, squash);
    p.Circle({0, 0}, radius);
    p.FillRadial({0, 0}, radius, kWarmLight.WithAlpha(alpha), kWarmLight.WithAlpha(0));
    cairo_restore(p.cr());
}

// A horizontal line that fades out towards both ends.
void FadingLine(CairoPainter& p, double x0, double x1, double y, double width, Colour colour) {
    cairo_pattern_t* fade = cairo_pattern_create_linear(x0, 0, x1, 0);
    cairo_pattern_add_color_stop_rgba(fade, 0, colour.r, colour.g, colour.b, 0);
    cairo_pattern_add_color_stop_rgba(fade, 0.5, colour.r, colour.g, colour.b, colour.a);
    cairo_pattern_add_color_stop_rgba(fade, 1, colour.r, colour.g, colour.b, 0);
    p.RoundedRect(x0, y - width / 2, x1 - x0, width, width / 2);
    cairo_set_source(p.cr(), fade);
    cairo_fill(p.cr());
    cairo_pattern_destroy(fade);
}

// The showroom behind a card's picture: a warm spot from above, the floor it falls on, and a line
// of light where the tyres stand.
void Showroom(CairoPainter& p) {
    WarmPool(p, {kCardWidth / 2.0, 72}, 150, 0.58, 0.17);
    p.RoundedRect(0, kCardFloorY, kCardWidth, 24, 0);
    p.FillVertical(Colour{0, 0, 0, 0.16}, Colour{0, 0, 0, 0}, kCardFloorY, kCardFloorY + 24);
    WarmPool(p, {kCardWidth / 2.0, kCardFloorY}, 130, 0.1, 0.2);
    FadingLine(p, 20, kCardWidth - 20, kCardFloorY, 1.5, kWarmLight.Mix(palette::kText, 0.4).WithAlpha(0.45));
}

// A padlock drawn 56 × 70 about its centre, then scaled: the shackle above a light body with a
// keyhole.
void Padlock(CairoPainter& p, Point centre) {
    cairo_t* cr = p.cr();
    cairo_save(cr);
    cairo_translate(cr, centre.x, centre.y);
    cairo_scale(cr, kPadlockScale, kPadlockScale);
    double top = -35, bodyTop = -5, bottom = 35, half = 28, shackle = 17;
    p.RoundedRect(-half, bodyTop + 3, 2 * half, bottom - bodyTop, 9);
    p.SoftShadow(Colour{0, 0, 0, 0.45}, 6);
    cairo_new_path(cr);
    cairo_move_to(cr, -shackle, bodyTop + 2);
    cairo_arc(cr, 0, top + 4 + shackle, shackle, M_PI, 2 * M_PI);
    cairo_line_to(cr, shackle, bodyTop + 2);
    p.Stroke(palette::kOutline.WithAlpha(0.5), 11, true);
    p.Stroke(palette::kChrome, 8);
    p.RoundedRect(-half, bodyTop, 2 * half, bottom - bodyTop, 9);
    p.FillVertical(palette::kText, palette::kText.Darker(0.16), bodyTop, bottom, true);
    p.Stroke(palette::kOutline.WithAlpha(0.35), 1.5);
    p.RoundedRect(-half + 5, bodyTop + 5, 2 * half - 10, 3, 1.5);
    p.Fill(palette::kAccent);
    Point hole{0, bodyTop + 19};
    p.Circle(hole, 5.5);
    p.Fill(palette::kPanel);
    p.Polygon({hole + Point{-2.6, 2}, hole + Point{2.6, 2}, hole + Point{3.6, 13}, hole + Point{-3.6, 13}});
    p.Fill(palette::kPanel);
    cairo_restore(cr);
}

// The box the bike's stand picture covers, in its pixels: its drawing measured, not guessed, so
// that knobbly tread, mirrors and screens all count.
Box StandPictureBounds(const BikeDesign& design) {
    CairoPainter stand(BikeDrawingGeometry::kWidth, BikeDrawingGeometry::kHeight);
    BikePainter::Draw(stand, design);
    return stand.OpaqueBounds(kDrawnAlpha);
}

// Places a bike's box on its card picture: as wide as the side margins allow, or as tall as the
// top margin allows where that is smaller, centred across, its bottom (the tyres) on the baseline.
void FrameOnCard(CairoPainter& p, const Box& bike) {
    double widthFit = (GaragePainter::kCardPictureWidth - 2 * kCardSideMargin) / bike.Width();
    double heightFit = (kCardBaselineY - kCardTopMargin) / bike.Height();
    double scale = std::min(widthFit, heightFit);
    double centreX = (bike.left + bike.right) / 2;
    cairo_translate(p.cr(), GaragePainter::kCardPictureWidth / 2.0 - centreX * scale,
                    kCardBaselineY - bike.bottom * scale);
    cairo_scale(p.cr(), scale, scale);
}

}  // namespace

std::vector<Picture> GaragePainter::Pictures() {
    std::vector<Picture> pictures;
    for (const BikeDesign& design : BikeCatalogue::Bikes()) {
        // The very drawing of the stand, framed close, so that a card shows the bike the stand
        // shows, as large as its picture box allows and drawn sharp at that size.
        pictures.push_back({"cards/" + design.key, kCardPictureWidth, kCardPictureHeight, [&design](CairoPainter& p) {
                                FrameOnCard(p, StandPictureBounds(design));
                                BikePainter::Draw(p, design);
                            }});
    }
    pictures.push_back({"ui/card", kCardWidth, kCardHeight, Card});
    pictures.push_back({"ui/cardLock", kLockWidth, kLockHeight, Lock});
    pictures.push_back({"ui/btBuy", kButtonWidth, kButtonHeight, BuyButton});
    pictures.push_back({"ui/btGo", kButtonWidth, kButtonHeight, GoButton});
    pictures.push_back({"ui/btNext", kPageButtonSize, kPageButtonSize, [](CairoPainter& p) { PageButton(p, 1); }});
    pictures.push_back({"ui/btPrev", kPageButtonSize, kPageButtonSize, [](CairoPainter& p) { PageButton(p, -1); }});
    return pictures;
}

void GaragePainter::Card(CairoPainter& p) {
    // Half-pixel edges keep the 1 px rim crisp.
    double x = 5.5, y = 3.5, w = kCardWidth - 11, h = kCardHeight - 11;
    UiShapes::Panel(p, x, y, w, h, 18, 1);
    cairo_save(p.cr());
    p.RoundedRect(x + 1, y + 1, w - 2, h - 2, 17);
    cairo_clip(p.cr());
    Showroom(p);
    cairo_restore(p.cr());
}

void GaragePainter::Lock(CairoPainter& p) {
    // Half the light of the bike beneath gets through.
    p.RoundedRect(0, 0, kLockWidth, kLockHeight, 18);
    p.Fill(palette::kBackground.WithAlpha(0.55));
    Padlock(p, {kLockWidth / 2.0, kLockHeight / 2.0});
}

void GaragePainter::BuyButton(CairoPainter& p) { CardButtonFace(p, palette::kAccent); }

void GaragePainter::GoButton(CairoPainter& p) {
    CardButtonFace(p, kGoGreen);
    // Go: a play triangle with two speed lines trailing behind it.
    Point c{kButtonWidth / 2.0 + 6, kFaceTop + kFaceHeight / 2};
    cairo_t* cr = p.cr();
    p.Polygon({c + Point{-2, -12}, c + Point{19, 0}, c + Point{-2, 12}});
    p.Fill(Colour::Hex(0xFFFFFF), true);
    p.Stroke(Colour::Hex(0xFFFFFF), 4);
    cairo_new_path(cr);
    cairo_move_to(cr, c.x - 24, c.y - 5.5);
    cairo_line_to(cr, c.x - 12, c.y - 5.5);
    cairo_move_to(cr, c.x - 32, c.y + 5.5);
    cairo_line_to(cr, c.x - 12, c.y + 5.5);
    p.Stroke(Colour::Hex(0xFFFFFF), 4.5);
}

void GaragePainter::PageButton(CairoPainter& p, int direction) {
    UiShapes::RoundButton(p, kPageButtonSize, palette::kPanel.Lighter(0.05));
    // The chevron's tip sits a little past the centre so that its weight looks centred.
    Point c = UiShapes::RoundButtonCentre(kPageButtonSize);
    double d = direction;
    cairo_t* cr = p.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, c.x - 6 * d, c.y - 16);
    cairo_line_to(cr, c.x + 9 * d, c.y);
    cairo_line_to(cr, c.x - 6 * d, c.y + 16);
    p.Stroke(palette::kText, 8);
}

}  // namespace artgen
