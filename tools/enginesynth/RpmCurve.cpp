/*
 * Maps clip position to engine speed through one S-curve, which the falling clip reads backwards.
 */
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
    return AtReading(100.0 * (rising_ ? u : 1.0 - u));
}

double RpmCurve::AtReading(double percent) const {
    const double x = std::clamp(percent / 100.0, 0.0, 1.0);
    // With shape 2, x = 0.25 gives 0.0625 / (0.0625 + 0.5625) = 0.1 of the range. The divisor
    // cannot be zero, as x and 1 - x are never both 0.
    const double rise = std::pow(x, shape_);
    const double s = rise / (rise + std::pow(1.0 - x, shape_));
    return idle_ + (limit_ - idle_) * s;
}

}  // namespace enginesynth
