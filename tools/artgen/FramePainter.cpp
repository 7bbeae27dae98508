/*
 * Draws the bike's chassis and controls, one part per public method, from the same few geometry
 * points: steering head, top yoke, swingarm pivot and axles. The methods store nothing, so the
 * order in which they are called matters only for what covers what. Within a method the later
 * shapes lie on top, which is how joints and tube ends get hidden. The bike's kind and frame style
 * choose between variants, often by setting a default first and overwriting it for certain kinds.
 */
#include "FramePainter.h"

#include <cmath>
#include <vector>

#include "BikeColours.h"

namespace artgen {

using namespace bikecolours;

// Decides which half of the fork is the thick one. A naked bike counts only with an angular
// headlight; with another headlight it gets the conventional fork.
bool FramePainter::HasUpsideDownFork() const {
    return Is(BikeKind::Sport) || Is(BikeKind::Adventure) || Is(BikeKind::Trail) ||
           (Is(BikeKind::Naked) && d_.headlight == HeadlightStyle::Angular);
}

void FramePainter::Swingarm() {
    Point pivot = g_.swingarmPivot, axle = g_.rearAxle;
    Point dir = (axle - pivot).Normalised(), side = Normal(dir);
    bool alloy = Is(BikeKind::Sport) || Is(BikeKind::Naked) || Is(BikeKind::Adventure);
    // The arm tapers from w0 at the pivot to w1 at the axle: 40 to 26 in alloy, 24 to 18
    // otherwise.
    double w0 = alloy ? 40 : 24, w1 = alloy ? 26 : 18;
    // The chain runs from the gearbox sprocket to the rear sprocket, under the arm.
    Point front = pivot + Point{-26, 6};
    p_.Circle(axle, 0.36 * g_.rearRadius);
    p_.Stroke(Colour::Hex(0x2C2E33), 5);
    p_.Circle(front, 15);
    p_.Fill(Colour::Hex(0x2C2E33));
    cairo_t* cr = p_.cr();
    cairo_new_path(cr);
    // The two chain runs join the tops and the bottoms of the sprockets, so their ends must use
    // the same radii as the circles: 15 in front and 0.36 of the wheel radius behind. The arm is
    // drawn afterwards and covers the chain where they cross.
    cairo_move_to(cr, front.x, front.y - 15);
    cairo_line_to(cr, axle.x, axle.y - 0.36 * g_.rearRadius);
    cairo_move_to(cr, front.x, front.y + 15);
    cairo_line_to(cr, axle.x, axle.y + 0.36 * g_.rearRadius);
    p_.Stroke(Colour::Hex(0x44474E), 4);
    p_.Polygon({pivot + side * (w0 / 2), axle + side * (w1 / 2), axle - side * (w1 / 2), pivot - side * (w0 / 2)});
    Colour colour = alloy ? kAlloy : frameColour_;
    p_.Body(colour, pivot.y - w0, axle.y + w1, 2);
    p_.Circle(pivot, 12);
    p_.Fill(kDarkAlloy);
    p_.Circle(axle, 10);
    p_.Fill(palette::kChrome);
}

void FramePainter::RearShock() {
    // By default a single shock stands 45% of the way along the swingarm and leans up to the front
    // of the seat.
    Point bottom = g_.swingarmPivot + (g_.rearAxle - g_.swingarmPivot) * 0.45 + Point{0, -10};
    Point top = {g_.seatFrontX + 60, g_.seatTopY + 46};
    if (Is(BikeKind::Cruiser) || Is(BikeKind::Classic) || Is(BikeKind::Street) || Is(BikeKind::StepThrough)) {
        // Twin shocks: bottom at the axle, top under the seat's rear.
        bottom = g_.rearAxle + Point{-18, -14};
        top = {g_.rearAxle.x - 46, g_.seatTopY + (Is(BikeKind::Cruiser) ? 20 : 34)};
    }
    Point dir = (top - bottom).Normalised(), side = Normal(dir);
    double length = std::hypot(top.x - bottom.x, top.y - bottom.y);
    p_.Capsule(bottom, top, 12);
    p_.Fill(palette::kChrome.Darker(0.1));
    cairo_t* cr = p_.cr();
    cairo_new_path(cr);
    int coils = 9;
    // Ten slanted strokes run from 15% to 85% of the shock, leaving the rod bare at both ends.
    // With a length of 90 they start at 13.5 and follow every 7 up to 76.5. Multiplying by 0.7
    // before dividing keeps the sum in floating point.
    for (int i = 0; i <= coils; ++i) {
        Point at = bottom + dir * (length * (0.15 + 0.7 * i / coils));
        Point a = at + side * 12 - dir * 3, b = at - side * 12 + dir * 3;
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
    }
    Colour spring = Is(BikeKind::Cruiser) || Is(BikeKind::Classic) ? palette::kChrome : Colour::Hex(0xE23B2E);
    if (Is(BikeKind::Adventure)) spring = kGoldFork;
    p_.Stroke(palette::kOutline, 7, true);
    p_.Stroke(spring, 4.5);
}

void FramePainter::Frame() {
    Point head = g_.steeringHead, pivot = g_.swingarmPivot, crank = g_.crankCentre;
    // The frame style is tested before the kind, so a step-through with a trellis or beam style
    // gets that frame and not its own single tube.
    if (d_.frame == FrameStyle::Trellis) {
        Trellis();
        return;
    }
    if (d_.frame == FrameStyle::Beam) {
        // A beam from the steering head back above the cylinders, then down to the swingarm pivot.
        double sY = g_.seatTopY;
        p_.SmoothShape({head + Point{6, 10},
                        {g_.tankRearX + 8, sY + 26},
                        pivot + Point{28, -4},
                        pivot + Point{8, 30},
                        pivot + Point{-26, 2},
                        {g_.tankRearX - 28, sY + 64},
                        head + Point{20, 60}},
                       0.4);
        p_.Body(frameColour_, head.y, pivot.y + 30, 2.5);
        // A pressed line along the beam so it reads as metal, not a blob.
        p_.Curve({head + Point{18, 34}, {g_.tankRearX - 14, sY + 44}, pivot + Point{0, 6}});
        p_.Stroke(frameColour_.Darker(0.3), 3);
        return;
    }
    if (Is(BikeKind::StepThrough)) {
        // The heights 560 and 600 are fixed picture coordinates, so the middle of this tube does
        // not follow when the geometry moves up or down.
        p_.Tube({head + Point{8, 30}, {head.x + 40, 560}, {crank.x - 40, 600}, pivot}, 18, frameColour_);
        return;
    }
    // A tube cradle: top tube under the tank, down tube round the front of the engine.
    Point seatRail = {g_.seatRearX - 40, g_.seatTopY + 30};
    p_.Tube({head + Point{6, 8}, {g_.tankRearX - 20, g_.tankTopY + 52}, pivot + Point{-6, -26}, pivot}, 14,
            frameColour_);
    p_.Tube({head + Point{0, 30}, crank + Point{-g_.crankWidth * 0.62, -10},
             crank + Point{-g_.crankWidth * 0.3, g_.crankHeight * 0.62}, pivot + Point{-10, 24}},
            14, frameColour_);
    p_.Tube({{g_.tankRearX - 10, g_.seatTopY + 24}, seatRail}, 11, frameColour_);
    p_.Tube({pivot + Point{4, -16}, seatRail}, 11, frameColour_);
}

void FramePainter::Trellis() {
    // Two straight rails from the steering head back to the swingarm pivot, one under the tank and
    // one over the engine, braced by diagonals into a lattice of triangles.
    const Point head = g_.steeringHead, pivot = g_.swingarmPivot;
    const Point top0 = head + Point{8, 10}, top1 = {g_.tankRearX - 6, g_.seatTopY + 34};
    const Point low0 = head + Point{16, 58}, low1 = pivot + Point{-4, -10};
    const int bays = 3;
    std::vector<Point> zigzag;
    // Top and low points alternate, so joining neighbours gives both the cross tubes and the
    // diagonals. Three bays make eight points and seven tubes: four across, at t = 0, 1/3, 2/3 and
    // 1, and three diagonals between them.
    for (int i = 0; i <= bays; ++i) {
        double t = static_cast<double>(i) / bays;
        zigzag.push_back(top0 + (top1 - top0) * t);
        zigzag.push_back(low0 + (low1 - low0) * t);
    }
    const double tube = 9;
    for (size_t i = 0; i + 1 < zigzag.size(); ++i) p_.Tube({zigzag[i], zigzag[i + 1]}, tube, frameColour_);
    // The rails come after the bracing and are 2 wider, so they cover the ends of the braces.
    p_.Tube({top0, top1}, tube + 2, frameColour_);
    p_.Tube({low0, low1}, tube + 2, frameColour_);
    p_.Tube({top1, pivot + Point{6, -6}}, tube + 2, frameColour_);
    // The plates round the swingarm pivot that the rails end in.
    p_.SmoothShape({pivot + Point{-30, -36}, pivot + Point{14, -30}, pivot + Point{20, 16}, pivot + Point{-20, 18}},
                   0.5);
    p_.Body(frameColour_.Darker(0.15), pivot.y - 36, pivot.y + 18, 2);
}

void FramePainter::Fork() {
    // The fork starts 8 above the yoke along the rake, so that its tubes stick out over the upper
    // clamp.
    Point top = g_.topYoke + Point{std::sin(g_.rake), -std::cos(g_.rake)} * 8, axle = g_.frontAxle;
    Point dir = (axle - top).Normalised();
    double length = std::hypot(axle.x - top.x, axle.y - top.y);
    bool usd = HasUpsideDownFork();
    Point split = top + dir * (length * (usd ? 0.55 : 0.45));
    Colour upper = usd ? (Is(BikeKind::Sport) ? kGoldFork : kDarkAlloy) : palette::kChrome;
    Colour lower = usd ? palette::kChrome : Colour::Hex(0x9DA4AD);
    if (Is(BikeKind::Cruiser) || Is(BikeKind::Classic)) lower = palette::kChrome.Darker(0.1);
    // The lower tube starts 10 above the split and the upper one is drawn over it, so no gap shows
    // at the joint. On a length of 400 an upside-down fork splits at 220 and its lower tube starts
    // at 210; a conventional one splits at 180.
    p_.Capsule(split - dir * 10, axle, usd ? 17 : 24);
    p_.Body(lower, split.y, axle.y, 2);
    p_.Capsule(top, split, usd ? 27 : 16);
    p_.Body(upper, top.y, split.y, 2);
    // Lower and upper triple clamps.
    Point side = Normal(dir);
    for (Point at : {g_.steeringHead, g_.topYoke}) {
        p_.Capsule(at - side * 16, at + side * 16, 12);
        p_.Body(kDarkAlloy, at.y - 8, at.y + 8, 1.5);
    }
    p_.Circle(axle, 9);
    p_.Fill(palette::kChrome, true);
    p_.Stroke(palette::kOutline, 1.5);
}

void FramePainter::Handlebars() {
    Point yoke = g_.topYoke;
    cairo_t* cr = p_.cr();
    Point grip;
    // Each branch must set the grip, because the rubber and the lever below are placed from it. It
    // sits low and close here, highest on a cruiser.
    if (HasFullFairing() || Is(BikeKind::SportTourer)) {
        grip = yoke + Point{34, -6};
        p_.Tube({yoke, grip}, 10, kDarkAlloy);
    } else if (Is(BikeKind::Cruiser)) {
        grip = yoke + Point{58, -62};
        p_.Tube({yoke, yoke + Point{-6, -50}, grip}, 10, palette::kChrome);
    } else {
        grip = yoke + Point{40, -34};
        p_.Tube({yoke, yoke + Point{8, -30}, grip}, 10, Is(BikeKind::Classic) ? palette::kChrome : kDarkAlloy);
    }
    p_.Capsule(grip - Point{4, 0}, grip + Point{18, 4}, 14);
    p_.Fill(kRubber);
    // The clutch lever in front of the grip.
    p_.Tube({grip + Point{-4, 4}, grip + Point{-30, 10}}, 4, kAlloy);
    // The instrument pod; a full fairing hides it behind the screen.
    if (HasFullFairing()) return;
    Point pod = yoke + Point{-8, -18};
    p_.RoundedRect(pod.x - 14, pod.y - 16, 30, 24, 6);
    p_.Fill(kSeat, true);
    p_.Stroke(palette::kOutline, 1.5);
    cairo_new_path(cr);
}

void FramePainter::Footpegs() {
    // Later tests overwrite this default: a sport bike's peg moves 16 back and 26 up, while a
    // cruiser's goes ahead of the crankcase. A step-through leaves without drawing one.
    Point peg = g_.swingarmPivot + Point{-10, 30};
    if (Is(BikeKind::Sport)) peg = g_.swingarmPivot + Point{6, 4};
    if (Is(BikeKind::Cruiser)) peg = g_.crankCentre + Point{-g_.crankWidth * 0.7, 30};
    if (Is(BikeKind::StepThrough)) return;
    p_.Capsule(peg - Point{14, 0}, peg + Point{14, 0}, 10);
    p_.Fill(kRubber, true);
    p_.Stroke(palette::kOutline, 1.2);
    p_.Tube({peg + Point{0, -2}, peg + Point{20, -30}}, 6, kAlloy);
}

}  // namespace artgen
