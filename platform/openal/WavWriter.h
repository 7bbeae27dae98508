// Writes a WAV file block by block: recordings of the mix, test clips. The header is the plain one
// that every reader takes without a warning: 16-bit PCM with the 16-byte format chunk, or 32-bit
// float (format 3) with the 18-byte format chunk that non-PCM data needs and a fact chunk holding
// the frame count. The sizes are brought up to date after every block, so a recording that is never
// closed (the program stopped in the middle) is still a whole file up to its last block.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace engine::openal {

class WavWriter {
public:
    enum class Format { Pcm16, Float };

    // Throws std::runtime_error naming the file when it cannot be written.
    WavWriter(const std::string& path, int channels, int sampleRate, Format format);
    ~WavWriter();  // closes the file
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    // `frames` frames of interleaved samples, `channels` floats a frame; PCM is clipped to full scale.
    void Write(const float* samples, int frames);
    void Close();

private:
    void WriteHeader();
    void UpdateSizes();
    void Fail() const;

    std::FILE* file_;
    std::string path_;
    int channels_;
    int sampleRate_;
    Format format_;
    std::uint32_t frames_ = 0;
    std::vector<unsigned char> bytes_;  // one block, little-endian
};

}  // namespace engine::openal
