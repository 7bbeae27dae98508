/*
 * Feeds back most of the last output while differencing the input, so a constant input fades to
 * zero.
 */
#include "DcBlocker.h"

#include <numbers>

#include "EngineProfile.h"

namespace enginesynth {

namespace {
constexpr double kPole = 1.0 - 2.0 * std::numbers::pi * 20.0 / kSampleRate;
}

double DcBlocker::Process(double x) {
    lastOut_ = x - lastIn_ + kPole * lastOut_;
    lastIn_ = x;
    return lastOut_;
}

}  // namespace enginesynth
