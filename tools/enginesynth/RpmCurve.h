// The engine speed of the rising and falling clips, as a function of the fraction u of the clip
// played. The game reads the gauge off the playback position (the rising clip's fraction played,
// the falling clip's fraction still to play) and starts either clip where that reading equals
// the current one, so both clips play one and the same speed at each reading: the falling curve
// is the rising one played backwards.
//
// Between the readings where the game snaps the gauge (below 10 to idle, above 90 to the cut-off)
// the sweep is straight, so a press leaves idle and a release leaves the limit at the sweep's full
// pace. Within those ends it eases into idle and into the limit, so the switch to the idling clip
// or to the limiter's clip carries on from within a few percent of their speeds.
#pragma once

namespace enginesynth {

class RpmCurve {
public:
    static RpmCurve Rising(double idleRpm, double limitRpm);
    static RpmCurve Falling(double idleRpm, double limitRpm);

    double At(double u) const;
    // The speed at a gauge reading of `percent`, the same for both clips.
    double AtReading(double percent) const;

private:
    RpmCurve(double idleRpm, double limitRpm, bool rising) : idle_(idleRpm), limit_(limitRpm), rising_(rising) {}

    double idle_;
    double limit_;
    bool rising_;
};

}  // namespace enginesynth
