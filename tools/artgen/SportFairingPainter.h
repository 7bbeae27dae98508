// The full fairing of a sports bike, drawn over its fork and engine as layered panels: the
// windscreen, the nose cowl with its lamps and air intake, the side panel with its vents, the lower
// fairing round the engine, and the livery, panel lines and shading that give the shell its depth.
// A creased design has sharp corners, a pointed beak and blade vents; a rounded one soft corners
// and ducts. The hyper-sport's long, rounded shell is one bulbous piece with gills.
#pragma once

#include <vector>

#include "BikeDesign.h"
#include "BikeDrawingGeometry.h"
#include "CairoPainter.h"

namespace artgen {

class SportFairingPainter {
public:
    SportFairingPainter(CairoPainter& painter, const BikeDesign& design, const BikeDrawingGeometry& geometry);
    void Paint();

private:
    // The outline of the shell, clockwise from the beak, and how round its corners are.
    std::vector<Point> Shell() const;
    std::vector<Point> HyperShell() const;
    double Roundness() const;
    // The shell in its paint, with its shadow and outline, and the panels drawn inside it.
    void PaintShell(const std::vector<Point>& shell, void (SportFairingPainter::*panels)());
    void Screen();
    void HyperScreen();
    void Panels();
    void HyperPanels();
    void SideShade(const std::vector<Point>& crease);
    void TurnAway(const std::vector<Point>& shell);
    void Seam(const std::vector<Point>& line);
    void Gloss(const std::vector<Point>& edge);
    void Vents();
    void Lamps();
    void HyperLamp();
    void Mirror(Point screenBase);
    // The lower fairing's colour: a dark accent, else the accent under a pale main paint and
    // charcoal under a deep one.
    Colour LowerColour() const;

    CairoPainter& p_;
    const BikeDesign& d_;
    const BikeDrawingGeometry& g_;
    bool creased_;
    // The shell's reference points, from the steering head, the front axle, the crankcase and the
    // swingarm pivot.
    Point head_, front_, crank_, pivot_;
    double wheelBack_ = 0;  // the front tyre's rear edge
    double belly_ = 0;      // the lowest line of the lower fairing
    Point beak_, noseTop_, chin_, screenBase_;
};

}  // namespace artgen
