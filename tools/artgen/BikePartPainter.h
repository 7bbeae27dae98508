// What every painter of a bike's parts starts from: the picture, the bike's design and where its
// parts sit, and the questions about its kind that they all ask.
#pragma once

#include "BikeDesign.h"
#include "BikeDrawingGeometry.h"
#include "CairoPainter.h"

namespace artgen {

class BikePartPainter {
public:
    BikePartPainter(CairoPainter& painter, const BikeDesign& design, const BikeDrawingGeometry& geometry)
        : p_(painter), d_(design), g_(geometry) {}

protected:
    bool Is(BikeKind kind) const { return d_.kind == kind; }
    bool HasFullFairing() const { return Is(BikeKind::Sport); }
    // A direction turned a quarter round: across a pipe, a tube or an arm that runs along it.
    static Point Normal(Point v) { return {-v.y, v.x}; }

    CairoPainter& p_;
    const BikeDesign& d_;
    const BikeDrawingGeometry& g_;
};

}  // namespace artgen
