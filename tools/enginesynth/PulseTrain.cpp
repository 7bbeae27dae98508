/*
 * Sums overlapping exhaust pulses, each a sharp blowdown peak plus a weighted Hann hump, and
 * forgets those that have ended.
 */
#include "PulseTrain.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace enginesynth {

namespace {

// Rises from 0 and peaks at 1 when x = 1.
double Blowdown(double x) { return x * std::exp(1.0 - x); }

double Hann(double u) { return u < 1.0 ? 0.5 * (1.0 - std::cos(2.0 * std::numbers::pi * u)) : 0.0; }

// After 12 time constants the blowdown is down to about 0.0002 of its peak.
double Lifetime(const Pulse& pulse) { return std::max(12.0 * pulse.blowdown, pulse.exhaustOpen); }

}  // namespace

void PulseTrain::Add(const Pulse& pulse) { active_.push_back(pulse); }

double PulseTrain::FlowAt(double t) {
    // Erased pulses do not come back, so t should not run backwards.
    std::erase_if(active_, [t](const Pulse& p) { return t - p.start > Lifetime(p); });
    double flow = 0;
    for (const Pulse& p : active_) {
        const double age = t - p.start;
        // A pulse may be added before its start; it waits silently.
        if (age < 0) continue;
        flow += p.amplitude * (Blowdown(age / p.blowdown) + p.humpWeight * Hann(age / p.exhaustOpen));
    }
    return flow;
}

}  // namespace enginesynth
