// Exhaust pops: unburnt mixture igniting in the pipe. Each pop is a strong, slow flow pulse
// plus a burst of band-passed noise, both fed into the pipe.
#pragma once

#include <cstdint>
#include <vector>

#include "Biquad.h"
#include "PulseTrain.h"

namespace enginesynth {

class Backfire {
public:
    explicit Backfire(std::uint32_t seed);

    // A pop at time t (samples) of the given strength (1 = a full pop).
    void Pop(PulseTrain& flow, double t, double strength, double variation);
    // The pops' noise at sample n.
    double NoiseAt(std::int64_t n, std::int64_t noisePeriod);

private:
    struct Burst {
        double start;
        double amplitude;
        double decay;
    };

    std::uint32_t seed_;
    Biquad band_;
    std::vector<Burst> bursts_;
};

}  // namespace enginesynth
