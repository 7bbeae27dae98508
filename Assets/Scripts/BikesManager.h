#pragma once

#include <cstdint>

namespace revstand {

// The bike catalogue. Only its run-wide numbers live here so far; the catalogue itself comes
// with the garage.
class BikesManager {
public:
    static std::int32_t curBike;      // the chosen bike, 1 to allBikes; saved
    static std::int32_t bikeOrdened;  // the chosen bike's place in the garage order
    static std::int32_t allBikes;     // how many bikes there are; the garage sets it
};

}  // namespace revstand
