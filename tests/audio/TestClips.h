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
    return
        [=](int i) { return amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * hertz * i / sampleRate)); };
}

inline Wave Constant(float level) {
    return [=](int) { return level; };
}

// A tone gliding from one pitch and level to another over `frames` frames.
inline Wave Glide(float fromHertz, float toHertz, float fromLevel, float toLevel, int frames, int sampleRate = 44100) {
    return [=](int i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double seconds = static_cast<double>(frames) / sampleRate;
        const double phase = fromHertz * t + (toHertz - fromHertz) * t * t / (2 * seconds);
        const double level = fromLevel + (toLevel - fromLevel) * t / seconds;
        return static_cast<float>(level * std::sin(2 * std::numbers::pi * phase));
    };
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
