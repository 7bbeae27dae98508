/*
 * Paints a bike's lights in side view with the bike facing left, so a smaller x is further forward
 * and a larger y is lower. Headlight paints one lamp shape at most, chosen by the bike's kind
 * first and the design's headlight style second, while TailLight paints the rear lamp and both
 * indicators. Both place their shapes from the geometry's anchor points and read colours and
 * styles from the design, changing neither. Later shapes cover earlier ones, so the order of the
 * drawing calls is the order of the layers.
 */
#include "LampPainter.h"

#include "BikeColours.h"

namespace artgen {

using namespace bikecolours;

// The order of the tests matters: a sport tourer, adventure or trail bike returns before the
// switch, so its kind overrides the design's style. An adventure bike still looks at the style,
// but only to tell Twin from the rest: Square, Angular and Round all give it the single beak lamp.
void LampPainter::Headlight() {
    if (HasFullFairing()) return;  // its lamps are the fairing's
    const Point at = g_.headlight;
    const double r = g_.headlightRadius;
    if (Is(BikeKind::SportTourer)) return FairingLamp();
    if (Is(BikeKind::Adventure)) return d_.headlight == HeadlightStyle::Twin ? BeakTwinLamps() : BeakLamp();
    if (Is(BikeKind::Trail)) return NumberBoardLamp(at);
    switch (d_.headlight) {
        case HeadlightStyle::Twin: return TwinLamps(at, r);
        case HeadlightStyle::Square: return SquareLamp(at, r);
        case HeadlightStyle::Angular: return AngularLamp(at, r);
        // Round leaves the switch for the call below it, which also serves as the fallback for a
        // style without a case.
        case HeadlightStyle::Round: break;
    }
    RoundLamp(at, r);
}

// Placed from the steering head with fixed sizes, as the beak lamps are, so the geometry's
// headlight point and radius have no effect here.
void LampPainter::FairingLamp() {
    Point head = g_.steeringHead;
    p_.RoundedRect(head.x - 60, head.y - 20, 30, 46, 4);
    // The last argument keeps the path after filling, so the stroke that follows outlines the same
    // shape. The gradient's ends match the lamp's top and its bottom, 46 units lower.
    p_.FillVertical(kLens, Colour::Hex(0xA6C8DE), head.y - 20, head.y + 26, true);
    p_.Stroke(palette::kOutline, 2);
}

void LampPainter::BeakTwinLamps() {
    // Two round lamps one over the other in the beak's mask.
    Point head = g_.steeringHead;
    // Each dy also shifts its lamp sideways: -28 puts the centre 58.4 ahead of the steering head
    // and 2 puts it 49.4 ahead, so the upper lamp sits 9 units further forward, along the mask's
    // slope.
    for (double dy : {-28.0, 2.0}) {
        p_.Circle({head.x - 50 + dy * 0.3, head.y + dy}, 13);
        p_.FillRadial({head.x - 54, head.y + dy - 4}, 14, kLens, Colour::Hex(0xA6C8DE), true);
        p_.Stroke(palette::kOutline, 2);
    }
}

void LampPainter::BeakLamp() {
    Point head = g_.steeringHead;
    p_.SmoothShape(
        {{head.x - 80, head.y - 20}, {head.x - 56, head.y - 40}, {head.x - 44, head.y - 4}, {head.x - 70, head.y + 10}},
        0.5);
    p_.FillVertical(kLens, Colour::Hex(0xA6C8DE), head.y - 40, head.y + 10, true);
    p_.Stroke(palette::kOutline, 2);
}

// Takes the headlight's place but not its radius: cowl and lens have fixed sizes.
void LampPainter::NumberBoardLamp(Point at) {
    // A number-board cowl around a small lamp.
    p_.SmoothShape({at + Point{-10, -60}, at + Point{30, -50}, at + Point{26, 40}, at + Point{-14, 30}}, 0.5);
    p_.Body(d_.main, at.y - 60, at.y + 40);
    p_.Ellipse(at + Point{-8, -8}, 8, 18);
    p_.Fill(kLens, true);
    p_.Stroke(palette::kOutline, 1.5);
}

void LampPainter::TwinLamps(Point at, double r) {
    // Two small lamps stacked in a dark mask, with a flyscreen over them.
    p_.SmoothShape({at + Point{-r * 0.7, -r * 1.2}, at + Point{r * 0.6, -r * 1.1}, at + Point{r * 0.7, r},
                    at + Point{-r * 0.5, r * 1.1}, at + Point{-r * 0.9, 0}},
                   0.5);
    p_.Body(d_.main.Darker(0.3), at.y - r * 1.2, at.y + r * 1.1);
    // The centres are 1.05 r apart and each lamp's radius is 0.42 r, which leaves a gap of 0.21 r.
    // With r = 40 that is 42 between centres, 16.8 for each radius and 8.4 of mask showing between
    // them.
    for (double dy : {-0.55, 0.5}) {
        Point lamp = at + Point{-r * 0.3, r * dy};
        p_.Circle(lamp, r * 0.42);
        p_.FillRadial(lamp - Point{3, 3}, r * 0.45, kLens, kLensShade, true);
        p_.Stroke(palette::kOutline, 1.5);
    }
    // Comes after the mask so that the screen's foot overlaps the mask's top edge.
    p_.SmoothShape({at + Point{-r * 0.5, -r * 1.1}, at + Point{0, -r * 2.0}, at + Point{r * 0.7, -r * 1.7},
                    at + Point{r * 0.6, -r * 1.0}},
                   0.4);
    p_.Fill(kScreen.WithAlpha(0.9), true);
    p_.Stroke(palette::kOutline, 1.5);
}

void LampPainter::SquareLamp(Point at, double r) {
    // A rectangular lamp in a dark shell.
    p_.RoundedRect(at.x - r * 0.9, at.y - r * 0.75, r * 1.6, r * 1.5, 6);
    p_.Body(kSeat, at.y - r * 0.75, at.y + r * 0.75, 2);
    // The lens starts 1.05 r ahead of the centre and the shell only 0.9 r, so the glass stands out
    // in front: by 6 units at r = 40.
    p_.RoundedRect(at.x - r * 1.05, at.y - r * 0.6, r * 0.7, r * 1.2, 4);
    p_.FillVertical(kLens, Colour::Hex(0xA9CFE6), at.y - r * 0.6, at.y + r * 0.6, true);
    p_.Stroke(palette::kOutline, 1.5);
}

void LampPainter::AngularLamp(Point at, double r) {
    p_.SmoothShape({at + Point{-r, -r * 0.5}, at + Point{r * 0.3, -r}, at + Point{r, -r * 0.2}, at + Point{r * 0.6, r},
                    at + Point{-r * 0.8, r * 0.6}},
                   0.4);
    // The shell takes a darkened main paint on naked and street bikes, and the seat's colour on
    // the others.
    p_.Body(Is(BikeKind::Naked) || Is(BikeKind::Street) ? d_.main.Darker(0.15) : kSeat, at.y - r, at.y + r);
    p_.SmoothShape({at + Point{-r - 4, -r * 0.3}, at + Point{-r * 0.2, -r * 0.6}, at + Point{-r * 0.1, r * 0.5},
                    at + Point{-r * 0.9, r * 0.4}},
                   0.5);
    p_.FillVertical(kLens, kLensShade, at.y - r * 0.6, at.y + r * 0.5, true);
    p_.Stroke(palette::kOutline, 1.5);
    if (Is(BikeKind::Naked)) {
        // A small flyscreen above the lamp.
        p_.SmoothShape({at + Point{-r * 0.6, -r * 0.9}, at + Point{-r * 0.1, -r * 1.9}, at + Point{r * 0.6, -r * 1.5},
                        at + Point{r * 0.4, -r * 0.7}},
                       0.4);
        p_.Fill(kScreen.WithAlpha(0.9), true);
        p_.Stroke(palette::kOutline, 1.5);
    }
}

void LampPainter::RoundLamp(Point at, double r) {
    // A round chrome bucket with its lens facing forward.
    p_.Circle(at, r);
    p_.FillRadial(at - Point{8, 10}, r * 1.2, palette::kChrome.Lighter(0.4), palette::kSteel, true);
    p_.Stroke(palette::kOutline, 2);
    // Centred 0.55 r forward with a half width of 0.45 r, the lens just touches the bucket's front
    // edge: at r = 40 it runs from 40 to 4 units ahead of the centre.
    p_.Ellipse(at + Point{-r * 0.55, 0}, r * 0.45, r * 0.92);
    p_.FillVertical(kLens, Colour::Hex(0xA9CFE6), at.y - r, at.y + r, true);
    p_.Stroke(palette::kOutline, 1.5);
    // Empties the current path, so that nothing of the lamp can join the next shape drawn.
    cairo_new_path(p_.cr());
}

// The lamp's place is settled by successive overrides, the last match winning: first the kind,
// then the tail's style. A cruiser starts 30 below the tail's tip, but with a stubby tail it ends
// at 15. The rear indicator hangs from the final place and moves with it.
void LampPainter::TailLight() {
    Point tail = g_.tailTip;
    Point at = tail + Point{-8, Is(BikeKind::Cruiser) ? 30.0 : 12.0};
    if (Is(BikeKind::Sport)) at = tail + Point{-4, 10};
    // On the squared rear face of a stubby or deep tail; just under a pointed one's tip.
    if (d_.tail == TailStyle::Stubby || d_.tail == TailStyle::Undertail) at = tail + Point{-2, 15};
    if (d_.tail == TailStyle::Pointed || d_.tail == TailStyle::SeatCowl) at = tail + Point{-6, 8};
    p_.SmoothShape({at + Point{-10, -8}, at + Point{10, -6}, at + Point{12, 8}, at + Point{-8, 10}}, 0.6);
    p_.FillVertical(kTailRed.Lighter(0.3), kTailRed.Darker(0.2), at.y - 8, at.y + 10, true);
    p_.Stroke(palette::kOutline, 1.5);
    Point blinker = at + Point{-26, 26};
    p_.Tube({blinker + Point{-10, -4}, blinker}, 4, kDarkAlloy);
    p_.Ellipse(blinker + Point{4, 0}, 8, 5);
    p_.Fill(kIndicator, true);
    p_.Stroke(palette::kOutline, 1.2);
    // The front indicator is placed from the steering head, whatever the headlight, so a bike
    // whose fairing carries the lamps gets one too.
    Point front = g_.steeringHead + Point{-16, 22};
    p_.Ellipse(front, 8, 5);
    p_.Fill(kIndicator, true);
    p_.Stroke(palette::kOutline, 1.2);
}

}  // namespace artgen
