// The spectrogram drawn of a recording puts each sound at its own time and frequency.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Spectrogram.h"

namespace soundcheck {
namespace {

TEST(Spectrogram, ATonePlaysAtItsFrequencyFromItsStartAndNowhereElse) {
    constexpr double kRate = 44100;
    std::vector<float> samples(static_cast<std::size_t>(2 * kRate), 0.0f);
    // Silence for a second, then a 1 kHz tone.
    for (std::size_t n = samples.size() / 2; n < samples.size(); ++n)
        samples[n] = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 1000 * static_cast<double>(n) / kRate));
    const enginesynth::Spectrogram spectrogram(samples, kRate, 4096, 441, 4000);

    EXPECT_EQ(spectrogram.Frames(), 200u);
    EXPECT_DOUBLE_EQ(spectrogram.FrameSeconds(), 0.01);
    const std::size_t inTone = 150, beforeIt = 50;
    EXPECT_GT(spectrogram.LevelAt(inTone, 1000), -3);
    EXPECT_LT(spectrogram.LevelAt(inTone, 2000), -60) << "a pure tone has no overtones";
    EXPECT_LT(spectrogram.LevelAt(inTone, 500), -60);
    EXPECT_LT(spectrogram.LevelAt(beforeIt, 1000), -100) << "nothing before the tone starts";
    // A frame is centred on its time: the one at the tone's start holds half of it.
    EXPECT_GT(spectrogram.LevelAt(100, 1000), -12);
    EXPECT_LT(spectrogram.LevelAt(100, 1000), -3);
}

}  // namespace
}  // namespace soundcheck
