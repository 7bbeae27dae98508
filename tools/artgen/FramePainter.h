// What holds a bike together and what the rider holds: the frame (a tube cradle, a beam or a
// trellis), the swingarm with the chain, the rear shock, the fork with its clamps, the handlebars
// with the instrument pod, and the footpegs.
#pragma once

#include "BikePartPainter.h"

namespace artgen {

class FramePainter : private BikePartPainter {
public:
    FramePainter(CairoPainter& painter, const BikeDesign& design, const BikeDrawingGeometry& geometry,
                 Colour frameColour)
        : BikePartPainter(painter, design, geometry), frameColour_(frameColour) {}
    void Frame();
    void Swingarm();
    void RearShock();
    void Fork();
    void Handlebars();
    void Footpegs();

private:
    void Trellis();
    bool HasUpsideDownFork() const;

    Colour frameColour_;
};

}  // namespace artgen
