// Reading the generator's outputs back: WAV files (libsndfile) and the speed curves.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace soundcheck {

struct WavData {
    int sampleRate = 0;
    int channels = 0;
    int format = 0;  // libsndfile's format word
    std::int64_t frames = 0;
    std::uintmax_t fileBytes = 0;
    std::vector<double> samples;  // first channel, -1..1
};

// Throws std::runtime_error when the file does not open as a sound file.
WavData ReadWav(const std::filesystem::path& path);

// A bike's curves.csv: rows of (sample, rpm) per clip name.
class CurveFile {
public:
    explicit CurveFile(const std::filesystem::path& path);

    const std::vector<std::pair<int, double>>& Rows(const std::string& clip) const;
    // The speed at every sample 0..frames-1, interpolated between the rows.
    std::vector<double> PerSample(const std::string& clip, std::int64_t frames) const;

private:
    std::map<std::string, std::vector<std::pair<int, double>>> rows_;
};

std::filesystem::path BikeFolder(const std::filesystem::path& assetDir, int bike);

}  // namespace soundcheck
