// The 40 bikes of the garage in bike-number order, each with its picture key and design.
#pragma once

#include <vector>

#include "BikeDesign.h"

namespace artgen {

class BikeCatalogue {
public:
    static const std::vector<BikeDesign>& Bikes();
};

}  // namespace artgen
