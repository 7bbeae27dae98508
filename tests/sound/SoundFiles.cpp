/*
 * Loads the generated sounds and speed curves into memory for the tests to measure. A WAV file
 * becomes its header facts and the samples of its first channel, while a curves file becomes rows
 * grouped by clip name, kept in file order. Per-sample speeds are worked out from those rows on
 * request, in one forward pass that needs them sorted by sample. Files that can't be opened and
 * unknown clip names throw.
 */
#include "SoundFiles.h"

#include <sndfile.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace soundcheck {

WavData ReadWav(const std::filesystem::path& path) {
    // libsndfile wants the format field to be zero when opening a file for reading, hence the
    // braces.
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) throw std::runtime_error("cannot open " + path.string());
    WavData wav;
    wav.sampleRate = info.samplerate;
    wav.channels = info.channels;
    wav.format = info.format;
    wav.frames = info.frames;
    wav.fileBytes = std::filesystem::file_size(path);
    std::vector<double> interleaved(static_cast<std::size_t>(info.frames * info.channels));
    sf_readf_double(file, interleaved.data(), info.frames);
    sf_close(file);
    // Samples are interleaved, so stepping by the channel count keeps the first channel: indices
    // 0, 2, 4 in stereo.
    for (std::size_t i = 0; i < interleaved.size(); i += static_cast<std::size_t>(info.channels))
        wav.samples.push_back(interleaved[i]);
    return wav;
}

CurveFile::CurveFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open " + path.string());
    std::string line;
    std::getline(in, line);
    // An empty file also ends up here, as its first line reads as empty.
    if (line != "clip,sample,rpm") throw std::runtime_error("unexpected header in " + path.string());
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string clip, sample, rpm;
        std::getline(fields, clip, ',');
        std::getline(fields, sample, ',');
        std::getline(fields, rpm);
        rows_[clip].emplace_back(std::stoi(sample), std::stod(rpm));
    }
}

const std::vector<std::pair<int, double>>& CurveFile::Rows(const std::string& clip) const {
    const auto it = rows_.find(clip);
    if (it == rows_.end()) throw std::runtime_error("no curve for " + clip);
    return it->second;
}

std::vector<double> CurveFile::PerSample(const std::string& clip, std::int64_t frames) const {
    const auto& rows = Rows(clip);
    std::vector<double> rpm(static_cast<std::size_t>(frames));
    std::size_t row = 0;
    for (std::int64_t n = 0; n < frames; ++n) {
        while (row + 2 < rows.size() && rows[row + 1].first <= n) ++row;
        const auto [n0, r0] = rows[row];
        // On a clip with a single row both ends are that row, and the fraction below becomes 0
        // instead of dividing by zero.
        const auto [n1, r1] = rows[std::min(row + 1, rows.size() - 1)];
        const double u = n1 > n0 ? static_cast<double>(n - n0) / (n1 - n0) : 0.0;
        // Rows (0, 1000) and (100, 1200) give 1050 at sample 25. Past the last row the fraction is
        // capped at 1, which holds the final speed.
        rpm[static_cast<std::size_t>(n)] = r0 + (r1 - r0) * std::min(1.0, u);
    }
    return rpm;
}

std::filesystem::path BikeFolder(const std::filesystem::path& assetDir, int bike) {
    return assetDir / "sounds" / "bikes" / std::to_string(bike);
}

}  // namespace soundcheck
