/*
 * Turns each pop into two signals: a flow pulse handed to the pulse train at once, and a burst
 * that NoiseAt later shapes into filtered noise. NoiseAt changes the burst list and the filter's
 * state, so it has to be called once per sample, in rising order.
 */
#include "Backfire.h"

#include <algorithm>
#include <cmath>

#include "EngineProfile.h"
#include "Hash.h"

namespace enginesynth {

namespace {
constexpr double kMs = kSampleRate / 1000.0;
constexpr double kAttack = 0.5 * kMs;
constexpr std::uint32_t kPopNoise = 300;
}  // namespace

// The band 300 Hz .. 3 kHz as one wide band-pass around its geometric centre.
Backfire::Backfire(std::uint32_t seed) : seed_(seed), band_(Biquad::BandPass(950, 0.35)) {}

void Backfire::Pop(PulseTrain& flow, double t, double strength, double variation) {
    Pulse pulse;
    pulse.start = t;
    pulse.amplitude = strength * (1.5 + 0.3 * variation);
    pulse.blowdown = (2.0 + 0.5 * variation) * kMs;
    pulse.exhaustOpen = pulse.blowdown;
    flow.Add(pulse);
    bursts_.push_back({t, 1.6 * strength, (12.0 + 6.0 * variation) * kMs});
}

double Backfire::NoiseAt(std::int64_t n, std::int64_t noisePeriod) {
    const double t = static_cast<double>(n);
    // After eight decay times a burst is down to about 0.03%, so it can be dropped unheard.
    std::erase_if(bursts_, [t](const Burst& b) { return t - b.start > 8.0 * b.decay; });
    double gain = 0;
    for (const Burst& b : bursts_) {
        const double age = t - b.start;
        // A burst whose start is still ahead adds nothing; the attack term then raises it from
        // zero without a click.
        if (age > 0) gain += b.amplitude * (1.0 - std::exp(-age / kAttack)) * std::exp(-age / b.decay);
    }
    // The white noise repeats every noisePeriod samples, which must not be zero.
    const double white = HashSigned(seed_, static_cast<std::uint64_t>(n % noisePeriod), 0, kPopNoise);
    return band_.Process(gain * white);
}

}  // namespace enginesynth
