// The exhaust after the ports: one or two pipes, each fed by its own cylinders, then the muffler
// and body resonances (body, bark, rasp) and, on a two-stroke, the expansion chamber's band.
#pragma once

#include <vector>

#include "Biquad.h"
#include "FamilyPreset.h"
#include "PipeComb.h"

namespace enginesynth {

class Exhaust {
public:
    explicit Exhaust(const FamilyPreset& preset);

    // How far the two-stroke is "on the pipe", 0..1; ignored without a chamber.
    void SetChamber(double onPipe) { onPipe_ = onPipe; }
    int Pipes() const { return static_cast<int>(pipes_.size()); }
    // One sample, given the flow at the head of each pipe.
    double Process(const std::vector<double>& ports);

private:
    std::vector<PipeComb> pipes_;
    Biquad body_, bark_, rasp_, chamber_;
    double bodyGain_, barkGain_;
    bool hasChamber_;
    double onPipe_ = 0;
};

}  // namespace enginesynth
