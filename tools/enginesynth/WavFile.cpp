/*
 * Moves whole sounds between memory and disk through libsndfile, each call opening, transferring
 * and closing its own handle. Failed opens and incomplete transfers both end in an exception, so a
 * caller that gets a normal return has had every sample accepted or delivered.
 */
#include "WavFile.h"

#include <sndfile.h>

#include <stdexcept>
#include <string>

#include "EngineProfile.h"

namespace enginesynth {

void WriteWav16(const std::filesystem::path& path, const std::vector<std::int16_t>& pcm) {
    SF_INFO info{};
    info.samplerate = kSampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    // A failed open yields no handle to ask, so the null argument fetches the library's error for
    // the open itself.
    if (!file) throw std::runtime_error("cannot write " + path.string() + ": " + sf_strerror(nullptr));
    const auto count = static_cast<sf_count_t>(pcm.size());
    const sf_count_t written = sf_write_short(file, pcm.data(), count);
    // Closed before the count is checked, so the throw below does not leak the handle.
    sf_close(file);
    if (written != count) throw std::runtime_error("short write to " + path.string());
}

MonoSound ReadMono(const std::filesystem::path& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) throw std::runtime_error("cannot read " + path.string() + ": " + sf_strerror(nullptr));
    const auto channels = static_cast<std::size_t>(info.channels);
    // info.frames counts one sample per channel, so the interleaved buffer needs that many times
    // the channels.
    std::vector<float> frames(static_cast<std::size_t>(info.frames) * channels);
    const sf_count_t read = sf_readf_float(file, frames.data(), info.frames);
    sf_close(file);
    if (read != info.frames) throw std::runtime_error("short read from " + path.string());
    MonoSound sound;
    sound.sampleRate = info.samplerate;
    sound.samples.reserve(static_cast<std::size_t>(info.frames));
    // Each step covers one frame: a stereo pair of 0.2 and 0.6 becomes 0.4.
    for (std::size_t i = 0; i < frames.size(); i += channels) {
        float sum = 0;
        for (std::size_t c = 0; c < channels; ++c) sum += frames[i + c];
        sound.samples.push_back(sum / static_cast<float>(channels));
    }
    return sound;
}

}  // namespace enginesynth
