// A bike's lights: the headlight as its kind and style shape it (a full fairing's lamps are the
// fairing's), and the tail light with the indicators.
#pragma once

#include "BikePartPainter.h"

namespace artgen {

class LampPainter : private BikePartPainter {
public:
    using BikePartPainter::BikePartPainter;
    void Headlight();
    void TailLight();

private:
    // The headlights, one a shape: in a half fairing, an adventure bike's beak (two lamps or one),
    // a trail bike's number board, and on the others as the design's style says.
    void FairingLamp();
    void BeakTwinLamps();
    void BeakLamp();
    void NumberBoardLamp(Point at);
    // The lamps at the headlight's place, `r` its radius.
    void TwinLamps(Point at, double r);
    void SquareLamp(Point at, double r);
    void AngularLamp(Point at, double r);
    void RoundLamp(Point at, double r);
};

}  // namespace artgen
