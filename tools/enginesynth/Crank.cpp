/*
 * Gives every firing one running index, from which its cycle, cylinder and unwrapped angle are
 * derived. A caller opens a step, calls NextFiring until it returns false, then closes the step,
 * which is what moves the angle on.
 */
#include "Crank.h"

#include <cmath>

namespace enginesynth {

Crank::Crank(std::vector<double> fireDeg, double cycleDegrees, double startAngle)
    : fireDeg_(std::move(fireDeg)), cycle_(cycleDegrees), angle_(startAngle), stepEnd_(startAngle) {
    const auto cylinders = static_cast<std::int64_t>(fireDeg_.size());
    // Starts from the first firing of the cycle holding startAngle, then skips any firing at or
    // before it.
    nextEvent_ = static_cast<std::int64_t>(std::floor(startAngle / cycle_)) * cylinders;
    while (EventAngle(nextEvent_) <= startAngle) ++nextEvent_;
}

std::int64_t Crank::CycleOf(std::int64_t index) const {
    const auto cylinders = static_cast<std::int64_t>(fireDeg_.size());
    // Rounds down for negatives too: with four cylinders, index -1 gives cycle -1, hence cylinder
    // 3.
    return index >= 0 ? index / cylinders : -((-index + cylinders - 1) / cylinders);
}

double Crank::EventAngle(std::int64_t index) const {
    const std::int64_t cycle = CycleOf(index);
    const auto cylinder = static_cast<std::size_t>(index - cycle * static_cast<std::int64_t>(fireDeg_.size()));
    return fireDeg_[cylinder] + static_cast<double>(cycle) * cycle_;
}

void Crank::BeginStep(double degrees) { stepEnd_ = angle_ + degrees; }

bool Crank::NextFiring(FiringEvent& event) {
    const double at = EventAngle(nextEvent_);
    // A firing exactly at the step's end belongs to this step, with fraction 1.
    if (at > stepEnd_) return false;
    event.cycle = CycleOf(nextEvent_);
    event.cylinder = static_cast<int>(nextEvent_ - event.cycle * static_cast<std::int64_t>(fireDeg_.size()));
    event.fraction = (at - angle_) / (stepEnd_ - angle_);
    ++nextEvent_;
    return true;
}

void Crank::EndStep() { angle_ = stepEnd_; }

}  // namespace enginesynth
