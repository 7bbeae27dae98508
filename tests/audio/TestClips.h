// Small clips written as 16-bit WAV files for the audio tests: ramps, tones, bursts.
#pragma once

#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "platform/openal/WavWriter.h"

namespace audiotest {

// The samples of a mono clip, as a function of the frame.
using Wave = std::function<float(int frame)>;

inline Wave Sine(float amplitude, float hertz, int sampleRate = 44100) {
    return [=](int i) {
        return amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * hertz * i / sampleRate));
    };
}

inline Wave Constant(float level) {
    return [=](int) { return level; };
}

// Every frame tells where it is: a slow climb with a fast wobble on top.
inline Wave Landmarks(int frames) {
    return [=](int i) {
        return 0.5f * static_cast<float>(i) / static_cast<float>(frames) +
               0.3f * static_cast<float>(std::sin(2 * std::numbers::pi * i / 147.0));
    };
}

// Writes `<assetDir>/sounds/test/<name>.wav` and gives the key that loads it.
inline std::string WriteClip(const std::filesystem::path& assetDir, const std::string& name, int frames,
                             const Wave& wave, int sampleRate = 44100) {
    const std::filesystem::path folder = assetDir / "sounds" / "test";
    std::filesystem::create_directories(folder);
    std::vector<float> samples(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) samples[static_cast<std::size_t>(i)] = wave(i);
    engine::openal::WavWriter writer((folder / (name + ".wav")).string(), 1, sampleRate,
                                     engine::openal::WavWriter::Format::Pcm16);
    writer.Write(samples.data(), frames);
    return "test/" + name;
}

}  // namespace audiotest
