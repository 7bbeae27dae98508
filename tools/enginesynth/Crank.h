// The crank angle of a running engine and the firings it passes. Firing times are found to a
// fraction of a sample, since rounding them to whole samples roughens the timing at high speed.
#pragma once

#include <cstdint>
#include <vector>

namespace enginesynth {

struct FiringEvent {
    int cylinder = 0;
    std::int64_t cycle = 0;
    double fraction = 0;  // where within the current sample step the firing fell, 0..1
};

class Crank {
public:
    Crank(std::vector<double> fireDeg, double cycleDegrees, double startAngle);

    // Begins a sample step that turns the crank by the given angle.
    void BeginStep(double degrees);
    // The next firing within the current step, if any is left.
    bool NextFiring(FiringEvent& event);
    // Ends the step at its new angle.
    void EndStep();

    double Angle() const { return angle_; }

private:
    std::int64_t CycleOf(std::int64_t index) const;
    double EventAngle(std::int64_t index) const;

    std::vector<double> fireDeg_;
    double cycle_;
    double angle_;
    double stepEnd_ = 0;
    std::int64_t nextEvent_ = 0;
};

}  // namespace enginesynth
