// Draws one bike in side view from its design and geometry, back to front: the far muffler, the
// wheels, the running gear, the engine and exhaust, the bodywork, then the lights. Each part has a
// painter of its own; this one keeps the order in which they overlap.
#pragma once

#include "BikePartPainter.h"

namespace artgen {

class BikePainter : private BikePartPainter {
public:
    using BikePartPainter::BikePartPainter;
    void Paint();
    // Measures the design and paints it into the current transform: the stand's picture, a card's
    // picture and the title backdrop's bike are all this one drawing.
    static void Draw(CairoPainter& painter, const BikeDesign& design);
};

}  // namespace artgen
