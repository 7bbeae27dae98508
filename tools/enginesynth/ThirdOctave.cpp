/*
 * Reduces a sound to one level per third-octave band and measures how far two such lists lie
 * apart. Spectrum adds up the bin powers of overlapping frames, sorts them into bands around
 * Centres() and divides by the total of those bands, so overall loudness drops out. The two
 * difference functions then compare lists band by band, by position.
 */
#include "ThirdOctave.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "Fft.h"

namespace enginesynth {

namespace {

constexpr std::size_t kFrame = 8192;

// Power per bin averaged over the frames; a sound shorter than a frame is zero-padded.
std::vector<double> PowerSpectrum(const std::vector<float>& samples) {
    std::vector<double> power(kFrame / 2 + 1, 0.0);
    std::vector<std::complex<double>> frame(kFrame);
    int frames = 0;
    // The first frame runs whatever the length; later ones must fit whole. 14000 samples give
    // frames at 0 and 4096, and what follows sample 12288 is not read.
    for (std::size_t begin = 0; frames == 0 || begin + kFrame <= samples.size(); begin += kFrame / 2) {
        for (std::size_t i = 0; i < kFrame; ++i) {
            const double s = begin + i < samples.size() ? samples[begin + i] : 0.0;
            frame[i] = HannWeight(i, kFrame) * s;
        }
        Fft(frame);
        for (std::size_t k = 0; k < power.size(); ++k) power[k] += std::norm(frame[k]);
        ++frames;
    }
    // These are sums over the frames, not divided by their number; Spectrum takes ratios to the
    // total, where that factor cancels.
    return power;
}

}  // namespace

const std::vector<double>& ThirdOctave::Centres() {
    static const std::vector<double> centres{50,  63,   80,   100,  125,  160,  200,  250,  315,  400,  500,  630,
                                             800, 1000, 1250, 1600, 2000, 2500, 3150, 4000, 5000, 6300, 8000, 10000};
    return centres;
}

std::vector<double> ThirdOctave::Spectrum(const std::vector<float>& samples, double sampleRate) {
    const std::vector<double> power = PowerSpectrum(samples);
    const double binHz = sampleRate / kFrame;
    std::vector<double> bands;
    double total = 0;
    for (double centre : Centres()) {
        // Exact base-2 band edges around the nominal centre.
        const double exact = 1000.0 * std::pow(2.0, std::round(3.0 * std::log2(centre / 1000.0)) / 3.0);
        // For the nominal 50 Hz band the exact centre is 49.6 Hz and the edges about 44.2 and 55.7
        // Hz.
        const double low = exact * std::pow(2.0, -1.0 / 6.0), high = exact * std::pow(2.0, 1.0 / 6.0);
        double sum = 0;
        for (std::size_t k = 1; k < power.size(); ++k) {
            const double hz = static_cast<double>(k) * binHz;
            // The upper edge is left out so that a bin on the border of two bands is not counted
            // twice.
            if (hz >= low && hz < high) sum += power[k];
        }
        bands.push_back(sum);
        total += sum;
    }
    // The floors keep the logarithm finite for a band without power. A band holding half the total
    // reads about -3 dB.
    for (double& band : bands) band = 10.0 * std::log10(std::max(band, 1e-30) / std::max(total, 1e-30));
    return bands;
}

double ThirdOctave::LargestDifference(const std::vector<double>& a, const std::vector<double>& b) {
    double largest = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) largest = std::max(largest, std::fabs(a[i] - b[i]));
    return largest;
}

// Differences of 1, 6 and 2 dB average 3, where LargestDifference gives 6. Bands beyond the
// shorter list are ignored, and an empty list gives 0.
double ThirdOctave::MeanDifference(const std::vector<double>& a, const std::vector<double>& b) {
    const std::size_t bands = std::min(a.size(), b.size());
    double sum = 0;
    for (std::size_t i = 0; i < bands; ++i) sum += std::fabs(a[i] - b[i]);
    return bands > 0 ? sum / static_cast<double>(bands) : 0.0;
}

}  // namespace enginesynth
