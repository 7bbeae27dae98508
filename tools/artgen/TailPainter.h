// The back of a bike above the wheel: the side panel and tail unit in the main paint with its
// accent stripe, the seats laid on it, a seat cowl, a plate hanger, the hyper-sport's hump, and the
// luggage and rack over it.
#pragma once

#include <vector>

#include "BikePartPainter.h"

namespace artgen {

class TailPainter : private BikePartPainter {
public:
    using BikePartPainter::BikePartPainter;
    void TailAndSeat();
    void LuggageAndRack();

private:
    // The tail unit's top edge from under the seat's front to the tip and on round its rear end
    // and underside (the front of the underside is the kind's), and how round its corners are.
    struct TailOutline {
        std::vector<Point> top;
        double roundness;
        double TopAt(double x) const;  // the height of the top edge, where it runs left to right
    };
    TailOutline Tail() const;
    // A modern tail that is a unit of its own, with no side cover under the seat's front.
    bool FloatingTail() const;
    void SeatCowl();
    void Seats(const TailOutline& shape);
    // A seat pad from one x to another, its front and rear raised (negative: up) off the seat's top.
    void SeatPad(double from, double to, double riseFrom = 0, double riseTo = 0);
    void PlateHanger();
    void HumpTail();
};

}  // namespace artgen
