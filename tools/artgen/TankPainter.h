// A bike's fuel tank in its style's outline and the main paint, with its accent (a stripe, a
// flash, pinstripes or a knee panel), a muscular tank's scoop, a teardrop's knee pad and badge,
// shrouds, and the gloss and filler cap on top.
#pragma once

#include "BikePartPainter.h"

namespace artgen {

class TankPainter : private BikePartPainter {
public:
    using BikePartPainter::BikePartPainter;
    void Paint();

private:
    void TankPaint();
};

}  // namespace artgen
