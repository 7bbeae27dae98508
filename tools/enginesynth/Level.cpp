/*
 * Measures loudness and turns float samples into 16-bit ones through a gain and a tanh soft clip.
 */
#include "Level.h"

#include <cmath>

namespace enginesynth {

double Rms(const std::vector<float>& samples) {
    // Avoids dividing by a zero count.
    if (samples.empty()) return 0;
    double sum = 0;
    for (float s : samples) sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

double DecibelsToGain(double decibels) { return std::pow(10.0, decibels / 20.0); }

double SoftClip(double v) { return kCeiling * std::tanh(v / kCeiling); }

std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples, double gain) {
    std::vector<std::int16_t> pcm;
    pcm.reserve(samples.size());
    // The clip bounds the value to about 0.891 * 32767 = 29195, so the narrowing cannot overflow.
    for (float s : samples) pcm.push_back(static_cast<std::int16_t>(std::lround(SoftClip(gain * s) * 32767.0)));
    return pcm;
}

}  // namespace enginesynth
