// The last stage of the master mix: a peak limiter on interleaved stereo, so that no sum of the
// game's sounds goes above its ceiling of -1 dBFS. It has no look-ahead, so it delays nothing: a
// mix whose peaks stay below the knee (-3 dBFS) passes bit for bit, and the engine's positions and
// every recording keep their timing. Above the knee the gain falls at once, on the very sample,
// along a soft curve that reaches the ceiling only at infinity; it then holds, so a loud tone is
// scaled whole rather than flattened at each crest, and recovers smoothly once the peaks are gone.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine::openal {

class OutputLimiter {
public:
    static constexpr float kCeiling = 0.89125094f;  // -1 dBFS
    static constexpr float kKnee = 0.70794578f;     // -3 dBFS: from here up the gain comes down
    static constexpr double kHoldSeconds = 0.025;   // bridges the crests of anything from 40 Hz up
    static constexpr double kReleaseSeconds = 0.12;

    explicit OutputLimiter(int sampleRate)
        : holdFrames_(static_cast<int>(kHoldSeconds * sampleRate)),
          release_(static_cast<float>(std::exp(-1.0 / (kReleaseSeconds * sampleRate)))) {}

    // Limits `frames` frames of two floats in place.
    void Process(float* samples, int frames) {
        for (int i = 0; i < frames; ++i) {
            float* frame = samples + 2 * i;
            // One gain for both ears, so the image does not move.
            const float gain = Follow(GainFor(std::max(std::abs(frame[0]), std::abs(frame[1]))));
            if (gain == 1) continue;
            for (int c = 0; c < 2; ++c) frame[c] = std::clamp(frame[c] * gain, -kCeiling, kCeiling);
        }
    }

    // The gain applied to the last frame: exactly 1 while the mix passes untouched.
    float gain() const { return 1 - reduction_; }

    // The gain that brings a peak onto the soft curve: 1 up to the knee, then the curve
    // knee + span * tanh((peak - knee) / span), which leaves the knee at slope 1 and stays under
    // the ceiling.
    static float GainFor(float peak) {
        if (!(peak > kKnee)) return 1;
        constexpr float span = kCeiling - kKnee;
        return (kKnee + span * std::tanh((peak - kKnee) / span)) / peak;
    }

private:
    // Down at once to what this frame needs; held while the peaks keep needing as much; then back
    // up along an exponential. The envelope is kept as the reduction, 1 - gain, which float holds
    // finely near 0: a gain near 1 would stop rising short of it, a few ulps below.
    float Follow(float needed) {
        const float wanted = 1 - needed;
        if (held_ > 0) --held_;
        else reduction_ *= release_;
        if (wanted >= reduction_) {
            reduction_ = wanted;
            held_ = wanted > 0 ? holdFrames_ : 0;
        }
        // The last step home lands on exactly 1, so that the mix is untouched again.
        if (reduction_ < 1e-6f) reduction_ = 0;
        return 1 - reduction_;
    }

    int holdFrames_;
    float release_;
    int held_ = 0;
    float reduction_ = 0;
};

}  // namespace engine::openal
