/*
 * Turns a bike's design into the coordinates its picture is drawn from. Measure starts from a
 * table of proportions for the kind, adjusts them for the bike's details and number, then places
 * the parts in dependency order: axles, forks, swingarm, engine, seat and tank, mufflers. The bike
 * faces left and y grows downwards, so a smaller y is higher and a smaller x is further forward.
 * The remaining methods derive muffler outlets and points along a cylinder from the finished
 * measurements.
 */
#include "BikeDrawingGeometry.h"

#include <cmath>

namespace artgen {

namespace {

// ShapeOf fills this by position with 19 numbers per kind, so a field added or moved here means
// editing each row. headY, seatY, tankTopY, tailY and crankY are absolute heights in the picture.
struct KindShape {
    double wheelbase, frontRadius, rearRadius, frontTyre, rearTyre;
    double rakeDegrees, headY, seatY, tankTopY;
    double tailDx, tailY;    // tail tip relative to the rear axle's x
    double pivotRise;        // swingarm pivot above the rear axle
    double crankDx, crankY;  // crankcase centre: x from the pivot, y absolute
    double crankWidth, crankHeight;
    double cylinderLeanDegrees, cylinderLength, cylinderWidth;
};

KindShape ShapeOf(BikeKind kind) {
    switch (kind) {
        case BikeKind::StepThrough:
            return {520, 105, 105, 24, 26, 26, 378, 392, 392, 62, 400, 28, -75, 608, 130, 64, 76, 82, 62};
        case BikeKind::Street:
            return {570, 124, 124, 26, 30, 26, 350, 376, 320, 36, 362, 40, -112, 575, 170, 84, 18, 104, 74};
        case BikeKind::Trail:
            return {600, 140, 130, 28, 32, 27, 272, 318, 300, 44, 300, 58, -112, 522, 168, 88, 14, 108, 74};
        case BikeKind::Naked:
            return {580, 124, 128, 30, 40, 25, 330, 350, 298, 22, 318, 52, -128, 560, 200, 92, 28, 118, 96};
        case BikeKind::Sport:
            return {575, 122, 126, 30, 42, 24, 335, 345, 296, 42, 300, 58, -128, 556, 200, 92, 32, 120, 96};
        case BikeKind::SportTourer:
            return {590, 124, 126, 30, 36, 27, 335, 362, 310, 44, 345, 46, -128, 566, 210, 92, 30, 116, 96};
        case BikeKind::Adventure:
            return {610, 136, 128, 30, 38, 26, 292, 345, 284, 56, 330, 52, -132, 545, 200, 98, 24, 116, 92};
        case BikeKind::Cruiser:
            return {640, 128, 122, 34, 52, 32, 345, 440, 352, 72, 468, 22, -132, 585, 180, 88, 30, 124, 70};
        case BikeKind::Classic:
            return {585, 128, 128, 30, 34, 27, 345, 372, 322, 46, 375, 40, -132, 570, 210, 92, 16, 114, 100};
    }
    // Reached only by a value with no case above; the shape is then all zeros.
    return {};
}

// The tail's rise and length, the tank's height and the engine's size, from the bike's details.
void ApplyDetails(const BikeDesign& d, KindShape& s) {
    // Subtracting from tailY raises the tail, and adding to tailDx lengthens it.
    switch (d.tail) {
        case TailStyle::Upswept: s.tailY -= 14; break;
        case TailStyle::Level: s.tailY += 16, s.tailDx += 8; break;
        case TailStyle::Short: s.tailDx -= 40, s.tailY -= 4; break;
        case TailStyle::Pointed: s.tailDx += 28, s.tailY -= 30; break;
        case TailStyle::Stubby: s.tailDx -= 34, s.tailY -= 22; break;
        case TailStyle::Undertail: s.tailDx -= 4, s.tailY -= 12; break;
        case TailStyle::SeatCowl: s.tailDx += 10, s.tailY -= 20; break;
    }
    if (d.tank == TankStyle::Slim) s.tankTopY += 14;
    if (d.tank == TankStyle::Shrouded) s.tankTopY -= 6;
    // Only sizes are scaled; the crankcase centre stays where the kind puts it.
    s.crankWidth *= d.engineScale;
    s.crankHeight *= d.engineScale;
    s.cylinderLength *= d.engineScale;
    s.cylinderWidth *= d.engineScale;
}

double Radians(double degrees) { return degrees * M_PI / 180; }

void PlaceMufflers(const BikeDesign& d, BikeDrawingGeometry& g) {
    const double ground = BikeDrawingGeometry::kGroundY;
    Point rear = g.rearAxle, pivot = g.swingarmPivot, crank = g.crankCentre;
    Muffler near{};
    Point farOffset{8, -30};
    switch (d.exhaust) {
        case ExhaustStyle::Low:
            if (d.kind == BikeKind::Street || d.kind == BikeKind::StepThrough || d.kind == BikeKind::Classic)
                near = {{pivot.x - 30, ground - 78}, {rear.x + 46, rear.y - 26}, 19};
            else near = {{pivot.x + 30, ground - 96}, {rear.x + 6, rear.y - 62}, 26};
            // Replaces whichever low muffler was chosen just above, so it has to come after that
            // choice.
            if (d.longBody) near = {{pivot.x + 20, ground - 100}, {rear.x + 40, rear.y - 56}, 28};
            break;
        case ExhaustStyle::High:
            near = {{g.tailTip.x - 160, g.tailTip.y + 84}, {g.tailTip.x - 6, g.tailTip.y + 52}, 24};
            farOffset = {-12, -26};
            break;
        case ExhaustStyle::UnderSeat:
            near = {{g.tailTip.x - 150, g.tailTip.y + 104}, {g.tailTip.x - 8, g.tailTip.y + 70}, 19};
            farOffset = {4, -24};
            break;
        case ExhaustStyle::Upswept: near = {{rear.x - 96, ground - 104}, {rear.x + 44, rear.y - 104}, 17}; break;
        case ExhaustStyle::Stubby:
            // Ends 8 pixels short of the rear wheel's front edge.
            near = {{crank.x + 10, ground - 56}, {rear.x - g.rearRadius - 8, ground - 74}, 24};
            break;
        case ExhaustStyle::Shotgun:
            near = {{crank.x + 60, ground - 70}, {rear.x + 110, ground - 104}, 13};
            farOffset = {-4, -32};
            break;
        case ExhaustStyle::Undertail:
            // The muffler runs inside the tail unit; only its outlets show, under the tail light.
            near = {{g.tailTip.x - 60, g.tailTip.y + 72}, {g.tailTip.x + 4, g.tailTip.y + 66}, 11};
            farOffset = {-6, -23};
            break;
        case ExhaustStyle::ExpansionChamber:
            near = {{crank.x + 120, ground - 66}, {rear.x + 44, rear.y - 30}, 11};
            farOffset = {-6, -34};
            break;
    }
    g.mufflers.push_back(near);
    // The same offset on both ends keeps the far muffler parallel to the near one, and its
    // negative y lets it show above.
    if (d.mufflers == 2) g.mufflers.push_back({near.start + farOffset, near.end + farOffset, near.radius});
}

}  // namespace

BikeDrawingGeometry BikeDrawingGeometry::Measure(const BikeDesign& d) {
    KindShape s = ShapeOf(d.kind);
    // The extra 40 is split between the axles, 20 at each end, because they are placed around the
    // picture's centre.
    if (d.longBody) {
        s.wheelbase += 40;
        s.tailDx += 20;
        s.tailY += 36;  // the tail drops behind the hump of the seat cowl
    }
    ApplyDetails(d, s);
    // Bikes of one kind differ a little in stance: the tail's rise and the tank's height.
    int variant = d.number % 3;
    // Bike 2 has variant 2: its tail goes from 318 to 288 for Pointed, then to 302 here, and its
    // tank top from 298 to 292 for Shrouded, then to 284.
    s.tailY += (variant - 1) * 14;
    s.tankTopY += variant == 2 ? -8 : variant * 4;
    BikeDrawingGeometry g;
    const double centreX = kWidth / 2.0;
    g.frontRadius = s.frontRadius;
    g.rearRadius = s.rearRadius;
    g.frontTyre = s.frontTyre;
    g.rearTyre = s.rearTyre;
    // Each axle sits one wheel radius above the ground, so wheels of different sizes both touch
    // it.
    g.frontAxle = {centreX - s.wheelbase / 2, kGroundY - s.frontRadius};
    g.rearAxle = {centreX + s.wheelbase / 2, kGroundY - s.rearRadius};

    g.rake = Radians(s.rakeDegrees);
    Point forkAxis{std::sin(g.rake), -std::cos(g.rake)};  // from the axle up towards the rider
    // Dividing by the cosine makes the leaning fork end exactly at headY, whatever the rake.
    double forkLength = (g.frontAxle.y - s.headY) / std::cos(g.rake);
    g.steeringHead = g.frontAxle + forkAxis * forkLength;
    g.topYoke = g.steeringHead + forkAxis * 30;

    // The smaller share offsets the cruiser's long wheelbase: 640 * 0.38 is 243.2, close to a
    // naked bike's 580 * 0.42 = 243.6.
    double swingarm = s.wheelbase * (d.kind == BikeKind::Cruiser ? 0.38 : 0.42);
    g.swingarmPivot = {g.rearAxle.x - swingarm, g.rearAxle.y - s.pivotRise};

    g.crankCentre = {g.swingarmPivot.x + s.crankDx, s.crankY};
    g.crankWidth = s.crankWidth;
    g.crankHeight = s.crankHeight;
    g.cylinderLean = Radians(s.cylinderLeanDegrees);
    g.cylinderLength = s.cylinderLength;
    g.cylinderWidth = s.cylinderWidth;
    g.cylinderBase = g.crankCentre + Point{-s.crankWidth * 0.12, -s.crankHeight * 0.40};
    // The step-through's cylinder leans 76 degrees, almost flat, so it leaves the front of the
    // crankcase and not its top.
    if (d.kind == BikeKind::StepThrough) g.cylinderBase = g.crankCentre + Point{-s.crankWidth * 0.30, 0};
    // Needs cylinderBase and cylinderLength, both set above.
    Point head = g.AlongCylinder(1, g.cylinderLean);
    // Halfway between the cylinder head and the bottom of the crankcase.
    g.engineCentre = {(g.crankCentre.x + head.x) / 2, (g.crankCentre.y + s.crankHeight / 2 + head.y) / 2};
    if (d.engine == EngineLayout::Boxer || d.kind == BikeKind::StepThrough) g.engineCentre = g.crankCentre;

    g.tailTip = {g.rearAxle.x + s.tailDx, s.tailY};
    g.seatTopY = s.seatY;
    g.seatFrontX = g.swingarmPivot.x - 44;
    g.seatRearX = g.tailTip.x - 26;
    g.tankTopY = s.tankTopY;
    g.tankFrontX = g.steeringHead.x + 6;
    g.tankRearX = g.seatFrontX + 8;
    // Comes after tankRearX so that the tank stays put: elsewhere the tank overlaps the seat by 8
    // pixels, here it stops 2 short of it.
    if (d.kind == BikeKind::Cruiser) g.seatFrontX += 10;

    g.headlightRadius = d.kind == BikeKind::StepThrough ? 26 : 32;
    g.headlight = g.steeringHead + Point{-34, 8};

    // Reads the axle, pivot, crankcase, tail tip and rear radius, so it must follow them all.
    PlaceMufflers(d, g);
    if (d.kind == BikeKind::StepThrough) g.cameraTarget = {g.seatFrontX + 30, g.seatTopY + 44};
    else g.cameraTarget = {(g.tankFrontX + g.tankRearX) / 2 + 10, g.tankTopY + 28};
    return g;
}

Point BikeDrawingGeometry::Outlet(size_t muffler) const {
    const Muffler& m = mufflers[muffler];
    // Set 5 pixels back inside the muffler's end. The index is not checked and must be below the
    // number of mufflers.
    return m.end - OutletDirection(muffler) * 5;
}

Point BikeDrawingGeometry::OutletDirection(size_t muffler) const {
    const Muffler& m = mufflers[muffler];
    return (m.end - m.start).Normalised();
}

Point BikeDrawingGeometry::AlongCylinder(double t, double lean) const {
    // A lean of 0 points straight up and a positive one, in radians, tips forward; t runs from 0
    // at the base to 1 at the head.
    Point axis{-std::sin(lean), -std::cos(lean)};
    return cylinderBase + axis * (cylinderLength * t);
}

}  // namespace artgen
