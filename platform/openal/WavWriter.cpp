/*
 * Encodes float samples as little-endian WAV bytes and keeps the header in step with them. The
 * constructor opens the file and writes a header whose sizes are zero; each Write encodes a block
 * in bytes_, appends it and adds to frames_. UpdateSizes then works the sizes out afresh from
 * frames_, patches them in place and returns to the end, where the next Write must start.
 */
#include "platform/openal/WavWriter.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "platform/core/LogBuffer.h"

namespace engine::openal {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
// Where the sizes sit: RIFF's after its tag; for float, the fact chunk's frame count and the data
// chunk's size after the 18-byte format chunk; for PCM, the data size after the 16-byte one.
constexpr long kRiffSizeAt = 4;
constexpr long kFactFramesAt = 12 + 8 + 18 + 8;
constexpr long kFloatDataSizeAt = kFactFramesAt + 4 + 4;
// This is 40, so PCM samples begin at byte 44; float ones begin at 58. WriteHeader must keep to
// this layout, or UpdateSizes would patch the wrong bytes.
constexpr long kPcmDataSizeAt = 12 + 8 + 16 + 4;

// Emits the low byte first whatever the machine's own order: 0x0102 in 2 bytes becomes 02 01.
void Put(std::vector<unsigned char>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

void Tag(std::vector<unsigned char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

WavWriter::WavWriter(const std::string& path, int channels, int sampleRate, Format format)
    : file_(std::fopen(path.c_str(), "wb")),
      path_(path),
      channels_(channels),
      sampleRate_(sampleRate),
      format_(format) {
    if (!file_) throw std::runtime_error("cannot write " + Quoted(path, path.size()) + ": " + std::strerror(errno));
    WriteHeader();
}

WavWriter::~WavWriter() { Close(); }

void WavWriter::WriteHeader() {
    const bool isFloat = format_ == Format::Float;
    const std::uint32_t sampleBytes = isFloat ? 4 : 2;
    std::vector<unsigned char> h;
    Tag(h, "RIFF");
    Put(h, 0, 4);
    Tag(h, "WAVE");
    Tag(h, "fmt ");
    Put(h, isFloat ? 18 : 16, 4);
    Put(h, isFloat ? kFormatFloat : kFormatPcm, 2);
    Put(h, static_cast<std::uint32_t>(channels_), 2);
    Put(h, static_cast<std::uint32_t>(sampleRate_), 4);
    Put(h, static_cast<std::uint32_t>(sampleRate_ * channels_) * sampleBytes, 4);  // bytes a second
    Put(h, static_cast<std::uint32_t>(channels_) * sampleBytes, 2);                // bytes a frame
    Put(h, 8 * sampleBytes, 2);
    if (isFloat) {
        Put(h, 0, 2);  // no extension follows
        Tag(h, "fact");
        Put(h, 4, 4);
        Put(h, 0, 4);
    }
    Tag(h, "data");
    Put(h, 0, 4);
    if (std::fwrite(h.data(), 1, h.size(), file_) != h.size()) Fail();
    UpdateSizes();
}

void WavWriter::Write(const float* samples, int frames) {
    if (!file_ || frames <= 0) return;
    const std::size_t count = static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels_);
    bytes_.clear();
    for (std::size_t i = 0; i < count; ++i) {
        if (format_ == Format::Float) {
            std::uint32_t bits;
            std::memcpy(&bits, &samples[i], 4);
            Put(bytes_, bits, 4);
        } else {
            // Clamping comes first, so 1.5 gives 32767 and -1 gives -32767; -32768 is never
            // written.
            const float scaled = std::round(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f);
            // Goes through a signed integer, since converting a negative float straight to
            // unsigned is undefined; -1 ends up as the bytes FF FF.
            Put(bytes_, static_cast<std::uint32_t>(static_cast<std::int32_t>(scaled)), 2);
        }
    }
    if (std::fwrite(bytes_.data(), 1, bytes_.size(), file_) != bytes_.size()) Fail();
    frames_ += static_cast<std::uint32_t>(frames);
    UpdateSizes();
}

void WavWriter::UpdateSizes() {
    const std::uint32_t dataBytes =
        frames_ * static_cast<std::uint32_t>(channels_) * (format_ == Format::Float ? 4 : 2);
    const long dataSizeAt = format_ == Format::Float ? kFloatDataSizeAt : kPcmDataSizeAt;
    const auto patch = [&](long at, std::uint32_t value) {
        std::vector<unsigned char> field;
        Put(field, value, 4);
        if (std::fseek(file_, at, SEEK_SET) != 0 || std::fwrite(field.data(), 1, 4, file_) != 4) Fail();
    };
    // The RIFF size leaves out its own tag and size field, 8 bytes: 10 stereo PCM frames are 40
    // data bytes, giving 40 + 4 + 40 - 8 = 76.
    patch(kRiffSizeAt, static_cast<std::uint32_t>(dataSizeAt) + 4 + dataBytes - 8);
    if (format_ == Format::Float) patch(kFactFramesAt, frames_);
    patch(dataSizeAt, dataBytes);
    // The last patch leaves the position at the first sample, so without this seek the next block
    // would overwrite the start of the data.
    if (std::fseek(file_, 0, SEEK_END) != 0 || std::fflush(file_) != 0) Fail();
}

void WavWriter::Fail() const { throw std::runtime_error("cannot write " + Quoted(path_, path_.size())); }

// Can be called again; the null file_ also turns later Writes into no-ops.
void WavWriter::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

}  // namespace engine::openal
