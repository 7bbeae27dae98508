// Writes mono 16-bit PCM WAV files at the generator's sample rate, and reads sound files back
// for the measuring tools (libsndfile).
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace enginesynth {

// Throws std::runtime_error, naming the file, when it cannot be written.
void WriteWav16(const std::filesystem::path& path, const std::vector<std::int16_t>& pcm);

struct MonoSound {
    std::vector<float> samples;  // the channels averaged
    double sampleRate = 0;
};

// Throws std::runtime_error, naming the file, when it cannot be read.
MonoSound ReadMono(const std::filesystem::path& path);

}  // namespace enginesynth
