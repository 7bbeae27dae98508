// Writes a WAV file block by block with libsndfile: recordings of the mix, test clips.
#pragma once

#include <string>

struct sf_private_tag;  // libsndfile's SNDFILE

namespace engine::openal {

class WavWriter {
public:
    enum class Format { Pcm16, Float };

    // Throws std::runtime_error naming the file when it cannot be written.
    WavWriter(const std::string& path, int channels, int sampleRate, Format format);
    ~WavWriter();  // closes the file
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    // `frames` frames of interleaved samples, `channels` floats a frame.
    void Write(const float* samples, int frames);
    void Close();

private:
    sf_private_tag* file_;
    std::string path_;
};

}  // namespace engine::openal
