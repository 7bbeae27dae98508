// Renders one clip of one engine from its plan: firings from the crank, their exhaust pulses, the
// blast of noise of each burn and the pops through the exhaust, the tone filter, the intake and
// the mechanical clatter, and the DC blocker.
// A loop is rendered three times round and its last period kept, so it joins itself seamlessly.
#pragma once

#include <cstdint>
#include <vector>

#include "Backfire.h"
#include "Biquad.h"
#include "ClipPlan.h"
#include "Crank.h"
#include "DcBlocker.h"
#include "EngineProfile.h"
#include "Exhaust.h"
#include "FamilyPreset.h"
#include "PulseTrain.h"
#include "Voicing.h"

namespace enginesynth {

struct RenderedClip {
    std::vector<float> samples;  // before the bike's level gain
    double loopMismatch = 0;     // loops: largest difference between the last two periods / peak
};

class EngineVoice {
public:
    EngineVoice(const EngineProfile& engine, const ClipPlan& plan);

    RenderedClip Render();

private:
    double RenderSample(std::int64_t n);
    void Fire(const FiringEvent& event, std::int64_t n, int step);
    void PopsOnOverrun(const FiringEvent& event, double t, int step);
    double OnPipe(double rpm) const;
    double IntakeGate() const;
    double CycleDrift(std::int64_t cycle) const;
    double JitterAt(std::int64_t cycle) const;
    double Wander(std::int64_t cycle) const;
    double ValveTicksAt(double t, std::int64_t n);
    std::uint64_t CycleKey(std::int64_t cycle) const;
    std::size_t PipeOfCylinder(int cylinder) const;
    PulseTrain& FlowOfCylinder(int cylinder);

    const EngineProfile& engine_;
    const FamilyPreset preset_;  // this bike's own voicing of its family
    const ClipPlan& plan_;
    std::vector<double> trim_;
    std::vector<double> widthTrim_;
    Crank crank_;
    Exhaust exhaust_;
    std::vector<PulseTrain> flows_;   // one per pipe
    std::vector<PulseTrain> blasts_;  // the envelopes of the burns' noise, one per pipe
    PulseTrain clatter_;              // the envelope of the mechanical clatter
    std::vector<double> lastFlows_;
    std::vector<double> ports_;
    Backfire backfire_;
    Biquad toneA_, toneB_, intakeBand_, mechanicalBand_, hissBand_, burnNoise_, tickBand_, blastBand_;
    std::vector<double> ticks_;  // start times (samples) of the valve ticks still ringing
    DcBlocker dcBlocker_;
    std::int64_t noisePeriod_;
    bool sparkWasCut_ = false;
    std::int64_t firingCycle_ = 0;  // the cycle of the latest firing
    double burning_ = 1.0;          // follows the spark: 1 while it fires, less under a cut
    double overrunPopChance_;
};

}  // namespace enginesynth
