// Draws one bike in side view from its design and geometry, back to front: the far muffler, the
// wheels, the running gear, the engine and exhaust, the bodywork, then the lights.
#pragma once

#include "BikeDesign.h"
#include "BikeDrawingGeometry.h"
#include "CairoPainter.h"

namespace artgen {

class BikePainter {
public:
    BikePainter(CairoPainter& painter, const BikeDesign& design, const BikeDrawingGeometry& geometry);
    void Paint();
    // Measures the design and paints it into the current transform: the stand's picture, a card's
    // picture and the title backdrop's bike are all this one drawing.
    static void Draw(CairoPainter& painter, const BikeDesign& design);

private:
    bool Is(BikeKind kind) const { return d_.kind == kind; }
    bool HasFullFairing() const { return Is(BikeKind::Sport); }
    bool HasUpsideDownFork() const;

    void MufflerCan(size_t index);
    void Wheel(Point centre, double radius, double tyre, bool front);
    void Spokes(Point centre, double rimRadius);
    void BrakeDisc(Point centre, double radius, bool front);
    void Swingarm();
    void RearShock();
    void Frame();
    void Trellis();
    void Engine();
    void Cylinders(Point base, double lean, int count, Colour metal);
    void BoxerCylinder();
    void Radiator();
    void Headers();
    void Fork();
    void FrontFender();
    void RearFender();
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
    void TailAndSeat();
    void SeatCowl();
    void Seats(const TailOutline& shape);
    // A seat pad from one x to another, its front and rear raised (negative: up) off the seat's top.
    void SeatPad(double from, double to, double riseFrom = 0, double riseTo = 0);
    void PlateHanger();
    void HumpTail();
    void Tank();
    void TankPaint();
    void LuggageAndRack();
    void BellyPan();
    void StepThroughBody();
    void HalfFairing();
    void AdventureBodywork();
    void Headlight();
    void Handlebars();
    void TailLight();
    void Footpegs();

    CairoPainter& p_;
    const BikeDesign& d_;
    const BikeDrawingGeometry& g_;
    Colour engineMetal_;
    Colour frameColour_;
    Colour exhaustColour_;
};

}  // namespace artgen
