// A bike's two wheels: the tyre (knobbly on the off-road kinds) with its sheen, the rim, the
// spokes (laced, or cast arms), the brake disc with its calliper and the hub.
#pragma once

#include "BikePartPainter.h"

namespace artgen {

class WheelPainter : private BikePartPainter {
public:
    using BikePartPainter::BikePartPainter;
    void Rear();
    void Front();

private:
    void Wheel(Point centre, double radius, double tyre, bool front);
    void Spokes(Point centre, double rimRadius);
    void BrakeDisc(Point centre, double radius, bool front);
};

}  // namespace artgen
