// The long-term spectrum of a sound in third-octave bands, and how far apart two such spectra
// are once each is normalised to its own level: the measure that tells two engines apart.
#pragma once

#include <vector>

namespace enginesynth {

class ThirdOctave {
public:
    // The centre frequencies of the bands from 50 Hz to 10 kHz (nominal series, 24 bands).
    static const std::vector<double>& Centres();

    // Band levels in dB relative to the sound's total power over those bands, averaged over
    // Hann-windowed frames of 8192 samples with half overlap.
    static std::vector<double> Spectrum(const std::vector<float>& samples, double sampleRate);

    // The largest difference between two spectra in any band, in dB.
    static double LargestDifference(const std::vector<double>& a, const std::vector<double>& b);
    // The difference between two spectra averaged over the bands, in dB: how unlike they sound
    // overall, where one band apart may be a single resonance.
    static double MeanDifference(const std::vector<double>& a, const std::vector<double>& b);
};

}  // namespace enginesynth
