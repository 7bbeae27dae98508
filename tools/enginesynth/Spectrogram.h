// The short-time spectrum of a sound: the level of each frequency bin in each frame, in dB below
// the loudest bin of the whole sound, for drawing what a recording holds.
#pragma once

#include <cstddef>
#include <vector>

namespace enginesynth {

class Spectrogram {
public:
    // Hann-windowed frames of `window` samples (a power of two), one every `hop` samples, with
    // the bins from 0 Hz up to `maxHz`.
    Spectrogram(const std::vector<float>& samples, double sampleRate, std::size_t window, std::size_t hop,
                double maxHz);

    std::size_t Frames() const { return levels_.size(); }
    double FrameSeconds() const { return frameSeconds_; }
    double BinHz() const { return binHz_; }
    double MaxHz() const { return maxHz_; }
    // The level at a frame and a frequency, between the two nearest bins; at most 0 dB.
    double LevelAt(std::size_t frame, double hz) const;

private:
    std::vector<std::vector<double>> levels_;  // per frame, per bin
    double frameSeconds_;
    double binHz_;
    double maxHz_;
};

}  // namespace enginesynth
