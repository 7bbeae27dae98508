/*
 * Models a pipe as a circular delay line whose damped output is fed back inverted.
 */
#include "PipeComb.h"

#include <algorithm>
#include <cmath>

#include "EngineProfile.h"

namespace enginesynth {

namespace {
constexpr double kHotSoundSpeed = 550.0;
// Above about 0.6 the pipe rings and turns metallic.
constexpr double kReflection = 0.55;
constexpr double kDamping = 0.35;
}  // namespace

// Holds one round trip, 4 ms for 1.1 m; at least one sample keeps the index and modulo valid.
PipeComb::PipeComb(double meters)
    : line_(static_cast<std::size_t>(std::max(1.0, std::round(2.0 * meters / kHotSoundSpeed * kSampleRate))), 0.0) {}

double PipeComb::Process(double x) {
    // Read before the slot is overwritten, giving a full line of delay.
    const double returned = line_[head_];
    damped_ = (1.0 - kDamping) * returned + kDamping * damped_;
    const double y = x - kReflection * damped_;
    line_[head_] = y;
    head_ = (head_ + 1) % line_.size();
    return y;
}

}  // namespace enginesynth
