// The panels that are neither tank nor tail: the fenders, a belly pan, the step-through's body with
// its leg shield, footboard and seat, the sport tourer's half fairing, and the adventure bike's
// screen, beak, shrouds and crash bar.
#pragma once

#include "BikePartPainter.h"

namespace artgen {

class BodyworkPainter : private BikePartPainter {
public:
    using BikePartPainter::BikePartPainter;
    void FrontFender();
    void RearFender();
    void BellyPan();
    void StepThroughBody();
    void HalfFairing();
    void AdventureBodywork();
};

}  // namespace artgen
