// Ogg Vorbis test files, written by libsndfile: tones of a chosen length, rate and channels.
#pragma once

#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace webaudiotest {

// A tone of `hertz` at half scale; a second channel, if any, an octave up.
inline float ToneAt(int frame, int channel, int sampleRate, double hertz) {
    return 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * hertz * (channel + 1) * frame / sampleRate));
}

inline void WriteOgg(const std::filesystem::path& path, int frames, int sampleRate = 44100, int channels = 1,
                     double hertz = 440) {
    std::filesystem::create_directories(path.parent_path());
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = channels;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* file = sf_open(path.string().c_str(), SFM_WRITE, &info);
    if (!file) throw std::runtime_error(std::string("cannot write ") + path.string() + ": " + sf_strerror(nullptr));
    std::vector<float> samples(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c)
            samples[static_cast<std::size_t>(i * channels + c)] = ToneAt(i, c, sampleRate, hertz);
    }
    sf_writef_float(file, samples.data(), frames);
    sf_close(file);
}

}  // namespace webaudiotest
