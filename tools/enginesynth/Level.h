// Loudness helpers of the output stage: RMS, the gain to a target level, the soft clip and the
// conversion to 16-bit samples.
#pragma once

#include <cstdint>
#include <vector>

namespace enginesynth {

// The soft clip's ceiling: -1 dBFS.
constexpr double kCeiling = 0.891;

double Rms(const std::vector<float>& samples);
double DecibelsToGain(double decibels);
// Soft clip towards the ceiling: transparent at low level, never reaching it.
double SoftClip(double v);
// Scales, soft clips and rounds to 16 bits.
std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples, double gain);

}  // namespace enginesynth
