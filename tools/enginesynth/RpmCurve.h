// The engine speed of the rising and falling clips, as a function of the fraction u of the clip
// played. The game reads the gauge off the playback position (the rising clip's fraction played,
// the falling clip's fraction still to play) and starts either clip where that reading equals
// the current one, so both clips play one and the same speed at each reading: the falling curve
// is the rising one played backwards. The sweep is an S: it leaves idle and nears the limit
// gently, where the game snaps the gauge to 0 and to 100, and is steepest in between.
#pragma once

namespace enginesynth {

class RpmCurve {
public:
    static RpmCurve Rising(double idleRpm, double limitRpm, double shape);
    static RpmCurve Falling(double idleRpm, double limitRpm, double shape);

    double At(double u) const;
    // The speed at a gauge reading of `percent`, the same for both clips.
    double AtReading(double percent) const;

private:
    RpmCurve(double idleRpm, double limitRpm, double shape, bool rising)
        : idle_(idleRpm), limit_(limitRpm), shape_(shape), rising_(rising) {}

    double idle_;
    double limit_;
    double shape_;  // steepness of the S; above about 1.6 the ends are within 3 % of idle and limit
    bool rising_;
};

}  // namespace enginesynth
