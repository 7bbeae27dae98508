#include "RpmCurve.h"

#include <algorithm>
#include <cmath>

namespace enginesynth {

namespace {

// The share of the gauge at either end that the game snaps to idle or to the cut-off.
constexpr double kSnap = 0.1;
// How the sweep eases into its ends, over y = 0..1 across a snapped end: a tenth of the way at
// an even pace, so the engine answers at once, the rest gathering pace as y^5. The ends join
// the straight part with its own slope, which leaves them 2.6 % of the range from idle and
// from the limit at the readings 10 and 90.
constexpr double kEvenShare = 0.1;
constexpr double kEase = 5.0;
constexpr double kEndSlope = kEvenShare + (1.0 - kEvenShare) * kEase;  // d(ease)/dy at y = 1
constexpr double kEnd = kSnap / (kEndSlope * (1.0 - 2.0 * kSnap) + 2.0 * kSnap);
constexpr double kSlope = (1.0 - 2.0 * kEnd) / (1.0 - 2.0 * kSnap);

double Ease(double y) { return kEvenShare * y + (1.0 - kEvenShare) * std::pow(y, kEase); }

// The share of the range swept at a reading x (0..1).
double Swept(double x) {
    if (x < kSnap) return kEnd * Ease(x / kSnap);
    if (x > 1.0 - kSnap) return 1.0 - kEnd * Ease((1.0 - x) / kSnap);
    return kEnd + kSlope * (x - kSnap);
}

}  // namespace

RpmCurve RpmCurve::Rising(double idleRpm, double limitRpm) { return RpmCurve(idleRpm, limitRpm, true); }

RpmCurve RpmCurve::Falling(double idleRpm, double limitRpm) { return RpmCurve(idleRpm, limitRpm, false); }

double RpmCurve::At(double u) const {
    u = std::clamp(u, 0.0, 1.0);
    return AtReading(100.0 * (rising_ ? u : 1.0 - u));
}

double RpmCurve::AtReading(double percent) const {
    return idle_ + (limit_ - idle_) * Swept(std::clamp(percent / 100.0, 0.0, 1.0));
}

}  // namespace enginesynth
