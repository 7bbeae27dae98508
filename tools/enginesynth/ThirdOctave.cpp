/*
 * Reduces a sound to 24 band levels and compares two such sets. Spectrum gathers the power of
 * overlapping windowed frames through Fft, adds the bins up into bands and expresses each band
 * relative to their total. Because of that last step, overall loudness and length scale out, and
 * LargestDifference sees only the shape of the spectrum.
 */
#include "ThirdOctave.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace enginesynth {

namespace {

// Must stay a power of two for Fft; it also sets the bin width, sampleRate / 8192.
constexpr std::size_t kFrame = 8192;

// In-place radix-2 transform; the frame length is a power of two.
void Fft(std::vector<std::complex<double>>& x) {
    const std::size_t n = x.size();
    // Puts the input in bit-reversed order, with j counting in reverse binary; i < j swaps each
    // pair once.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(x[i], x[j]);
    }
    // Merges transforms of half the length into ones of length len, doubling until the whole frame
    // is covered.
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> w = std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(len));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> wk = 1;
            for (std::size_t k = 0; k < len / 2; ++k, wk *= w) {
                const std::complex<double> u = x[i + k];
                const std::complex<double> v = x[i + k + len / 2] * wk;
                x[i + k] = u + v;
                x[i + k + len / 2] = u - v;
            }
        }
    }
}

// Power per bin averaged over the frames; a sound shorter than a frame is zero-padded.
std::vector<double> PowerSpectrum(const std::vector<float>& samples) {
    std::vector<double> power(kFrame / 2 + 1, 0.0);
    std::vector<std::complex<double>> frame(kFrame);
    int frames = 0;
    // The first frame always runs, even on empty input. Later ones must fit whole, so 12288
    // samples give frames at 0 and 4096, and a leftover tail is not measured.
    for (std::size_t begin = 0; frames == 0 || begin + kFrame <= samples.size(); begin += kFrame / 2) {
        for (std::size_t i = 0; i < kFrame; ++i) {
            const double hann = 0.5 * (1.0 - std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / kFrame));
            const double s = begin + i < samples.size() ? samples[begin + i] : 0.0;
            frame[i] = hann * s;
        }
        Fft(frame);
        for (std::size_t k = 0; k < power.size(); ++k) power[k] += std::norm(frame[k]);
        ++frames;
    }
    // This is the sum over the frames; the missing division cancels when Spectrum takes ratios.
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
        // For 63 Hz the exact centre is 62.5 and the edges are about 55.7 and 70.2 Hz.
        const double low = exact * std::pow(2.0, -1.0 / 6.0), high = exact * std::pow(2.0, 1.0 / 6.0);
        double sum = 0;
        // Starts at 1 to leave out the constant offset.
        for (std::size_t k = 1; k < power.size(); ++k) {
            const double hz = static_cast<double>(k) * binHz;
            // Half-open, so a bin on a shared edge counts in one band only.
            if (hz >= low && hz < high) sum += power[k];
        }
        bands.push_back(sum);
        total += sum;
    }
    // The floors keep the logarithm finite; silence reads 0 dB in every band.
    for (double& band : bands) band = 10.0 * std::log10(std::max(band, 1e-30) / std::max(total, 1e-30));
    return bands;
}

double ThirdOctave::LargestDifference(const std::vector<double>& a, const std::vector<double>& b) {
    double largest = 0;
    // Compares only the bands both have; an empty input gives 0.
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) largest = std::max(largest, std::fabs(a[i] - b[i]));
    return largest;
}

}  // namespace enginesynth
