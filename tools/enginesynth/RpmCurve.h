// The engine speed of the rising and falling clips, as a function of the fraction u of the clip
// played. Both are strictly monotonic and shaped like a free rev: the rise is fastest at first,
// the fall fastest at the top, and both are within a few percent of their end by u = 0.9.
#pragma once

namespace enginesynth {

class RpmCurve {
  public:
    static RpmCurve Rising(double idleRpm, double limitRpm, double shape);
    static RpmCurve Falling(double idleRpm, double limitRpm, double shape);

    double At(double u) const;

  private:
    RpmCurve(double idleRpm, double limitRpm, double shape, bool rising)
        : idle_(idleRpm), limit_(limitRpm), shape_(shape), rising_(rising) {}

    double idle_;
    double limit_;
    double shape_;
    bool rising_;
};

}  // namespace enginesynth
