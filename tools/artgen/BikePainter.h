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
    void Engine();
    void Cylinders(Point base, double lean, int count, Colour metal);
    void BoxerCylinder();
    void Radiator();
    void Headers();
    void Fork();
    void FrontFender();
    void RearFender();
    void TailAndSeat();
    void Seats();
    void SeatPad(double from, double to, double rise);
    void PlateHanger();
    void HumpTail();
    void Tank();
    void TankPaint();
    void LuggageAndRack();
    void BellyPan();
    void HyperFairing();
    void StepThroughBody();
    void SportFairing();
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
