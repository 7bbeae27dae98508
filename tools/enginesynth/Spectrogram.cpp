/*
 * Turns a sound into a grid of levels once, in the constructor, and answers lookups from that grid
 * afterwards. Raw bin powers are gathered frame by frame while the loudest is tracked; the change
 * to dB has to wait for a second pass, because its reference is known only after the last frame.
 */
#include "Spectrogram.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "Fft.h"

namespace enginesynth {

Spectrogram::Spectrogram(const std::vector<float>& samples, double sampleRate, std::size_t window, std::size_t hop,
                         double maxHz)
    : frameSeconds_(static_cast<double>(hop) / sampleRate),
      binHz_(sampleRate / static_cast<double>(window)),
      maxHz_(std::min(maxHz, sampleRate / 2)) {
    // The extra bin lets LevelAt interpolate right up to maxHz_: at 48000 Hz, a 4096 window and
    // 4000 Hz, 343 bins are kept and the last lies near 4008 Hz.
    const auto bins = std::min(window / 2, static_cast<std::size_t>(std::ceil(maxHz_ / binHz_)) + 1);
    std::vector<std::complex<double>> frame(window);
    double loudest = 1e-30;
    // Each frame is centred on its time, so the picture's columns line up with the sound.
    for (std::size_t centre = 0; centre < samples.size(); centre += hop) {
        for (std::size_t i = 0; i < window; ++i) {
            // Signed, since the first frames reach back before sample 0; those places are filled
            // with zeros.
            const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(centre + i) - static_cast<std::ptrdiff_t>(window / 2);
            const bool inside = at >= 0 && static_cast<std::size_t>(at) < samples.size();
            frame[i] = inside ? HannWeight(i, window) * samples[static_cast<std::size_t>(at)] : 0.0;
        }
        Fft(frame);
        std::vector<double> power(bins);
        for (std::size_t k = 0; k < bins; ++k) {
            power[k] = std::norm(frame[k]);
            loudest = std::max(loudest, power[k]);
        }
        levels_.push_back(std::move(power));
    }
    for (auto& frameLevels : levels_)
        for (double& level : frameLevels) level = 10.0 * std::log10(std::max(level, 1e-30) / loudest);
}

double Spectrogram::LevelAt(std::size_t frame, double hz) const {
    const std::vector<double>& bins = levels_[std::min(frame, levels_.size() - 1)];
    // With 10 Hz bins, 25 Hz gives 2.5: halfway in dB between bins 2 and 3.
    const double at = std::clamp(hz / binHz_, 0.0, static_cast<double>(bins.size() - 1));
    const auto low = static_cast<std::size_t>(at);
    const std::size_t high = std::min(low + 1, bins.size() - 1);
    const double u = at - static_cast<double>(low);
    return bins[low] + u * (bins[high] - bins[low]);
}

}  // namespace enginesynth
