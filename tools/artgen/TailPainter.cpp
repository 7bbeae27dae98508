#include "TailPainter.h"

#include <algorithm>
#include <vector>

#include "BikeColours.h"

namespace artgen {

using namespace bikecolours;

// The outlines are point lists laid out as drawn, several points a line.
// clang-format off
void TailPainter::TailAndSeat() {
    double sF = g_.seatFrontX, sR = g_.seatRearX, sY = g_.seatTopY;
    Point tail = g_.tailTip;
    if (Is(BikeKind::Cruiser)) {
        double rearEnd = g_.rearAxle.x - 30;
        p_.SmoothShape({{sF - 10, sY - 4}, {sF + 40, sY - 30}, {sF + 120, sY - 24}, {rearEnd, sY - 6},
                        {rearEnd + 10, sY + 8}, {sF + 20, sY + 18}},
                       0.7);
        p_.FillVertical(kSeat.Lighter(0.18), kSeat, sY - 26, sY + 16, true);
        p_.Stroke(palette::kOutline, 2);
        return;
    }
    if (d_.longBody) {
        HumpTail();
        return;
    }
    // A tail unit of its own stands on a subframe that runs up to it from the swingarm pivot.
    if (!Is(BikeKind::Sport) && FloatingTail())
        p_.Tube({g_.swingarmPivot + Point{16, -24}, {sR - 96, sY + 44}}, 10, Colour::Hex(0x2A2C31));
    // Side panel and tail unit in the main paint.
    const TailOutline shape = Tail();
    std::vector<Point> outline = shape.top;
    // A sports bike's tail is a slim wedge over the frame, rising from behind the tank.
    if (Is(BikeKind::Sport)) outline.insert(outline.end(), {{sF + 40, sY + 66}, {sF - 30, sY + 44}});
    else outline.insert(outline.end(), {{sF + 40, sY + (d_.tail == TailStyle::Level ? 46 : 44)}, {sF - 24, sY + 40}});
    p_.SmoothShape(outline, shape.roundness);
    p_.Body(d_.main, std::min(tail.y, sY) - 10, sY + 60);
    if (!Is(BikeKind::Sport) && !FloatingTail()) {
        // The side cover under the front of the seat.
        p_.SmoothShape({{sF - 8, sY + 30}, {sF + 84, sY + 36}, {sF + 66, sY + 98}, {sF - 2, sY + 92}}, 0.5);
        p_.Body(d_.main.Darker(0.12), sY + 30, sY + 98);
    }
    // An accent stripe along the tail, up to the tip.
    p_.Curve({{sF + 10, sY + 34}, {sR - 70, sY + 22}, tail + Point{-20, 12}});
    p_.Stroke(d_.accent, Is(BikeKind::Sport) ? 9 : 6);
    if (d_.tail == TailStyle::SeatCowl) SeatCowl();
    if (d_.tail == TailStyle::Short || d_.tail == TailStyle::Stubby) PlateHanger();
    Seats(shape);
}

bool TailPainter::FloatingTail() const {
    return d_.tail == TailStyle::Pointed || d_.tail == TailStyle::Stubby || d_.tail == TailStyle::Undertail ||
           d_.tail == TailStyle::SeatCowl;
}

TailPainter::TailOutline TailPainter::Tail() const {
    double sF = g_.seatFrontX, sR = g_.seatRearX, sY = g_.seatTopY;
    Point tail = g_.tailTip;
    switch (d_.tail) {
        case TailStyle::Level:
            // A bench: the tail runs straight back under the seat to a squared end.
            return {{{sF - 10, sY + 8}, {sR - 20, sY + 4}, tail, tail + Point{-2, 26}, {sR - 60, sY + 50}}, 0.25};
        case TailStyle::Pointed:
            // A thin wedge rising to a sharp point well behind the wheel's axle.
            return {{{sF - 10, sY + 6}, {sR - 80, sY - 10}, tail + Point{-30, -2}, tail + Point{16, 4},
                     tail + Point{-20, 30}, {sR - 100, sY + 52}}, 0.12};
        case TailStyle::Stubby:
            // Short and high, cut off square behind the tail light.
            return {{{sF - 10, sY + 6}, {sR - 70, sY - 12}, tail + Point{0, -2}, tail + Point{6, 34},
                     tail + Point{-34, 46}, {sR - 100, sY + 50}}, 0.12};
        case TailStyle::Undertail:
            // Deep under the pillion seat, where the muffler hides.
            return {{{sF - 10, sY + 6}, {sR - 50, sY - 10}, tail, tail + Point{-2, 40}, tail + Point{-16, 82},
                     {sR - 90, sY + 82}, {sF + 70, sY + 62}}, 0.3};
        case TailStyle::SeatCowl:
            // The cowl's hump rises behind the rider, then tapers to a point.
            return {{{sF - 10, sY + 6}, {sF + 146, sY - 2}, {sF + 190, tail.y + 6}, {sF + 236, tail.y - 6},
                     tail + Point{12, 2}, tail + Point{-26, 22}, {sR - 100, sY + 46}}, 0.4};
        case TailStyle::Short:
            return {{{sF - 10, sY + 8}, {sR - 30, sY - 4}, tail, tail + Point{-6, 20}, {sR - 70, sY + 46}}, 0.25};
        case TailStyle::Upswept: break;
    }
    return {{{sF - 10, sY + 8}, {sR - 30, sY - 4}, tail, tail + Point{-6, 20}, {sR - 70, sY + 46}},
            Is(BikeKind::Sport) ? 0.35 : 0.45};
}

void TailPainter::SeatCowl() {
    // The cover over the pillion seat swells up behind the rider's pad: its joint with the tail
    // below, the light on its hump, and a badge in the accent on its flank.
    double sF = g_.seatFrontX, sY = g_.seatTopY;
    Point tail = g_.tailTip;
    p_.Curve({{sF + 150, sY + 10}, {sF + 220, tail.y + 30}, tail + Point{-30, 14}});
    p_.Stroke(palette::kOutline.WithAlpha(0.6), 2.2);
    p_.Curve({{sF + 158, sY - 4}, {sF + 196, tail.y + 2}, {sF + 260, tail.y + 4}});
    p_.Stroke(Colour{1, 1, 1, 0.35}, 4);
    p_.SmoothShape({{sF + 200, tail.y + 10}, {sF + 250, tail.y + 8}, {sF + 240, tail.y + 24}, {sF + 196, tail.y + 26}},
                   0.4);
    p_.Fill(d_.accent);
}

void TailPainter::Seats(const TailOutline& shape) {
    double sF = g_.seatFrontX, sR = g_.seatRearX, sY = g_.seatTopY;
    double rise = (g_.tailTip.y - sY) * 0.6;
    // A pillion pad laid on the tail's top line between two points along it.
    auto pillion = [&](double from, double to) {
        SeatPad(from, to, shape.TopAt(from) - (sY + 6), shape.TopAt(to) - (sY + 6));
    };
    switch (d_.tail) {
        case TailStyle::Pointed:
        case TailStyle::Stubby:
        case TailStyle::Undertail:
            // The rider's pad low, the pillion's perched on the tail behind.
            pillion(sF + 168, sR - (d_.tail == TailStyle::Pointed ? 80 : 60));
            SeatPad(sF, sF + 150);
            break;
        case TailStyle::SeatCowl: SeatPad(sF, sF + 150); break;
        case TailStyle::Upswept:
            if (Is(BikeKind::Sport)) {
                SeatPad(sF, sF + 150);
                break;
            }
            // The rider sits low; the pillion pad steps up behind.
            SeatPad(sF + 90, sR, 0, rise);
            SeatPad(sF, sF + 130);
            break;
        case TailStyle::Short: SeatPad(sF, sR - 30, 0, rise * 0.6); break;
        case TailStyle::Level: SeatPad(sF, sR); break;
    }
    if (Is(BikeKind::Street) || Is(BikeKind::Classic)) {
        // The pillion grab rail.
        double railRise = d_.tail == TailStyle::Level ? 0 : rise;
        p_.Tube({{sR - 70, sY + 6}, {sR - 10, sY + 2 + railRise}, {sR + 10, sY + 18 + railRise}}, 7,
                palette::kChrome);
    }
}

double TailPainter::TailOutline::TopAt(double x) const {
    for (size_t i = 0; i + 1 < top.size(); ++i) {
        const Point a = top[i], b = top[i + 1];
        if (x >= a.x && x <= b.x) return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    }
    return top.front().y;
}

void TailPainter::SeatPad(double from, double to, double riseFrom, double riseTo) {
    double sY = g_.seatTopY;
    p_.SmoothShape({{from - 16, sY + 2 + riseFrom}, {from + 20, sY - 16 + riseFrom}, {to - 10, sY - 18 + riseTo},
                    {to + 6, sY - 4 + riseTo}, {to - 10, sY + 12 + riseTo * 0.8}, {from, sY + 16 + riseFrom}},
                   0.6);
    p_.FillVertical(kSeat.Lighter(0.18), kSeat, sY - 26 + std::min(riseFrom, riseTo), sY + 16 + riseFrom, true);
    p_.Stroke(palette::kOutline, 2);
    p_.Curve({{from + 20, sY - 8 + riseFrom}, {to - 16, sY - 10 + riseTo}});
    p_.Stroke(Colour{1, 1, 1, 0.1}, 3);
}

void TailPainter::PlateHanger() {
    // A cut-short tail leaves the number plate on a bracket reaching back over the tyre.
    Point tail = g_.tailTip;
    Point root = tail + Point{-34, 22}, plate = tail + Point{10, 78};
    p_.Tube({root, root + Point{10, 30}, plate}, 8, Colour::Hex(0x2A2C31));
    p_.Polygon({plate + Point{-6, -20}, plate + Point{26, -14}, plate + Point{22, 20}, plate + Point{-10, 14}});
    p_.Body(Colour::Hex(0xE9ECEF), plate.y - 20, plate.y + 20, 1.5);
}

void TailPainter::HumpTail() {
    // The hyper-sport's tail: one smooth body from the tank back, swelling into a hump behind the
    // rider and falling to a blunt, rounded end.
    double sF = g_.seatFrontX, sY = g_.seatTopY;
    Point tail = g_.tailTip, pivot = g_.swingarmPivot;
    double hump = sY - 34;
    p_.SmoothShape({{sF - 10, sY + 4}, {sF + 130, sY - 2}, {sF + 190, hump}, {sF + 260, hump + 2}, tail,
                    tail + Point{-2, 34}, {sF + 200, sY + 62}, pivot + Point{10, -40}, {sF - 30, sY + 44}},
                   0.85);
    p_.Body(d_.main, hump, sY + 62);
    p_.Curve({{sF + 140, sY + 30}, {sF + 230, hump + 36}, tail + Point{-20, 20}});
    p_.Stroke(d_.accent, 8);
    p_.Curve({{sF + 170, hump + 8}, {sF + 250, hump + 8}});
    p_.Stroke(Colour{1, 1, 1, 0.35}, 4);
    SeatPad(sF, sF + 140);
}

void TailPainter::LuggageAndRack() {
    if (d_.luggage == Luggage::None) return;
    Point tail = g_.tailTip;
    double sR = g_.seatRearX;
    const Colour rack = Colour::Hex(0x2A2C31);
    if (d_.luggage == Luggage::Panniers) {
        // A hard side case over the rear wheel, its lid line and latch facing us.
        Point axle = g_.rearAxle;
        double top = g_.seatTopY + 46, bottom = axle.y - 6;
        p_.RoundedRect(axle.x - 110, top, 176, bottom - top, 16);
        p_.Body(Colour::Hex(0x3A3E46), top, bottom, 2.5);
        p_.RoundedRect(axle.x - 98, top + 10, 152, bottom - top - 20, 10);
        p_.Stroke(Colour::Hex(0x575C66), 3);
        p_.Curve({{axle.x - 110, top + 34}, {axle.x + 66, top + 34}});
        p_.Stroke(palette::kOutline.WithAlpha(0.7), 2);
        p_.RoundedRect(axle.x - 30, top + 26, 26, 16, 4);
        p_.Fill(kAlloy);
    }
    // The rack over the tail.
    p_.RoundedRect(sR - 70, tail.y - 14, tail.x - sR + 86, 10, 4);
    p_.Fill(Colour::Hex(0x1E2024), true);
    p_.Stroke(palette::kOutline, 1.5);
    p_.Tube({{sR - 60, tail.y - 6}, {sR - 50, tail.y + 40}}, 7, rack);
    if (d_.luggage == Luggage::TopBox) {
        double x = sR - 50, y = tail.y - 104;
        p_.RoundedRect(x, y, 128, 92, 18);
        p_.Body(Colour::Hex(0x30333A), y, y + 92, 2.5);
        p_.Curve({{x + 4, y + 40}, {x + 124, y + 40}});
        p_.Stroke(palette::kOutline.WithAlpha(0.7), 2);
        p_.RoundedRect(x + 96, y + 50, 24, 10, 3);
        p_.Fill(kTailRed);
    }
}
// clang-format on

}  // namespace artgen
