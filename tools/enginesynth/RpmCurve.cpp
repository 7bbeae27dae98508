#include "RpmCurve.h"

#include <algorithm>
#include <cmath>

namespace enginesynth {

RpmCurve RpmCurve::Rising(double idleRpm, double limitRpm, double shape) {
    return RpmCurve(idleRpm, limitRpm, shape, true);
}

RpmCurve RpmCurve::Falling(double idleRpm, double limitRpm, double shape) {
    return RpmCurve(idleRpm, limitRpm, shape, false);
}

double RpmCurve::At(double u) const {
    u = std::clamp(u, 0.0, 1.0);
    const double span = limit_ - idle_;
    if (rising_) return idle_ + span * (1.0 - std::pow(1.0 - u, shape_));
    const double floor = std::exp(-shape_);
    return idle_ + span * (std::exp(-shape_ * u) - floor) / (1.0 - floor);
}

}  // namespace enginesynth
