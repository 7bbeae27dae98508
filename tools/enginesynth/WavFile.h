// Writes mono 16-bit PCM WAV files at the generator's sample rate (libsndfile).
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace enginesynth {

// Throws std::runtime_error, naming the file, when it cannot be written.
void WriteWav16(const std::filesystem::path& path, const std::vector<std::int16_t>& pcm);

}  // namespace enginesynth
