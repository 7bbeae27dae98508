// The exhaust flow: the sum of the pulses of recent firings and pops, each evaluated in
// continuous time from its own start.
#pragma once

#include <vector>

namespace enginesynth {

struct Pulse {
    double start = 0;  // in samples, fractional
    double amplitude = 0;
    double blowdown = 1;     // time constant of the blowdown peak, in samples
    double exhaustOpen = 1;  // length of the valve-open hump, in samples
    double humpWeight = 0;
};

class PulseTrain {
public:
    void Add(const Pulse& pulse);
    // The flow at time t (samples); drops pulses that have died out.
    double FlowAt(double t);

private:
    std::vector<Pulse> active_;
};

}  // namespace enginesynth
