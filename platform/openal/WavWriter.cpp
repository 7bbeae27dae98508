#include "platform/openal/WavWriter.h"

#include <sndfile.h>

#include <stdexcept>

namespace engine::openal {

WavWriter::WavWriter(const std::string& path, int channels, int sampleRate, Format format) : path_(path) {
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | (format == Format::Float ? SF_FORMAT_FLOAT : SF_FORMAT_PCM_16);
    file_ = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file_) throw std::runtime_error("cannot write '" + path + "': " + sf_strerror(nullptr));
}

WavWriter::~WavWriter() { Close(); }

void WavWriter::Write(const float* samples, int frames) {
    if (!file_ || frames <= 0) return;
    if (sf_writef_float(file_, samples, frames) != frames) throw std::runtime_error("cannot write '" + path_ + "'");
}

void WavWriter::Close() {
    if (file_) sf_close(file_);
    file_ = nullptr;
}

}  // namespace engine::openal
