// Where the parts of one bike's picture sit, in picture pixels (origin top-left, y down, the bike
// facing left). The painter draws from these numbers and the layout header is written from them,
// so the flames, the smoke and the camera find the parts that were drawn (the game's own
// BikeGeometry reads the few it needs from that header, in scene units).
#pragma once

#include <vector>

#include "BikeDesign.h"
#include "CairoPainter.h"

namespace artgen {

struct Muffler {
    Point start;    // where the link pipe joins
    Point end;      // the outlet end
    double radius;  // half the can's thickness
};

struct BikeDrawingGeometry {
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 720;
    static constexpr double kGroundY = 700;  // where both tyres touch the stand

    Point frontAxle, rearAxle;
    double frontRadius = 0, rearRadius = 0;  // outer tyre radii
    double frontTyre = 0, rearTyre = 0;      // tyre sections
    double rake = 0;                         // fork angle from vertical, radians
    Point steeringHead;                      // lower end of the head tube
    Point topYoke;
    Point swingarmPivot;

    Point crankCentre;
    double crankWidth = 0, crankHeight = 0;
    Point cylinderBase;
    double cylinderLean = 0;  // radians, positive leans the head forward
    double cylinderLength = 0, cylinderWidth = 0;
    Point engineCentre;  // middle of crankcase and cylinders together

    double tankFrontX = 0, tankRearX = 0, tankTopY = 0;
    double seatFrontX = 0, seatRearX = 0, seatTopY = 0;
    Point tailTip;
    Point headlight;
    double headlightRadius = 0;

    std::vector<Muffler> mufflers;  // near side first; a second one sits behind it
    Point cameraTarget;             // on the tank (or the body under the seat where there is no tank)

    static BikeDrawingGeometry Measure(const BikeDesign& design);
    // The centre of a muffler's outlet face and the unit direction its gases leave in.
    Point Outlet(size_t muffler) const;
    Point OutletDirection(size_t muffler) const;
    // A point on the cylinder axis, 0 at the base and 1 at the top of the head.
    Point AlongCylinder(double t, double lean) const;
};

}  // namespace artgen
