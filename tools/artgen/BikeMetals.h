// The bare metal of a bike's parts, by its kind and design: the engine's castings, the frame and
// the exhaust.
#pragma once

#include "BikeDesign.h"
#include "Colour.h"

namespace artgen {

struct BikeMetals {
    Colour engine;
    Colour frame;
    Colour exhaust;

    static BikeMetals Of(const BikeDesign& design);
};

}  // namespace artgen
