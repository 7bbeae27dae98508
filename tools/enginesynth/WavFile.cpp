/*
 * Writes a whole sample buffer to disk in one open, write and close pass, turning a failed open or
 * an incomplete write into an exception.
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
    if (!file) throw std::runtime_error("cannot write " + path.string() + ": " + sf_strerror(nullptr));
    const auto count = static_cast<sf_count_t>(pcm.size());
    const sf_count_t written = sf_write_short(file, pcm.data(), count);
    // Closing before the count is checked keeps the throw below from leaking the handle.
    sf_close(file);
    if (written != count) throw std::runtime_error("short write to " + path.string());
}

}  // namespace enginesynth
