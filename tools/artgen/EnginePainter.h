// A bike's engine: the radiator in front of a liquid-cooled one, the cylinders as its layout
// stands them (finned when air-cooled; a boxer's end-on), the crankcase with its covers, and a
// cruiser's air cleaner.
#pragma once

#include "BikePartPainter.h"

namespace artgen {

class EnginePainter : private BikePartPainter {
public:
    EnginePainter(CairoPainter& painter, const BikeDesign& design, const BikeDrawingGeometry& geometry,
                  Colour engineMetal)
        : BikePartPainter(painter, design, geometry), engineMetal_(engineMetal) {}
    void Paint();

private:
    void Cylinders(Point base, double lean, int count, Colour metal);
    void BoxerCylinder();
    void Radiator();

    Colour engineMetal_;
};

}  // namespace artgen
