// A bike's exhaust: the header pipes from the cylinders' ports (or a two-stroke's expansion
// chambers) and the mufflers, whose outlets are where the flames come out.
#pragma once

#include <cstddef>

#include "BikePartPainter.h"

namespace artgen {

class ExhaustPainter : private BikePartPainter {
public:
    ExhaustPainter(CairoPainter& painter, const BikeDesign& design, const BikeDrawingGeometry& geometry,
                   Colour exhaustColour)
        : BikePartPainter(painter, design, geometry), exhaustColour_(exhaustColour) {}
    void Headers();
    // The muffler of that index, near side first; the far one darker.
    void MufflerCan(std::size_t index);

private:
    Colour exhaustColour_;
};

}  // namespace artgen
