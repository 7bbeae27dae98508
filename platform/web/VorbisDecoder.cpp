/*
 * Decodes a whole Ogg Vorbis clip at once into planar floats, or throws. A VorbisStream owns the
 * stb_vorbis handle, the header's figures are checked before any sample memory is reserved, and
 * then DecodeInto fills the samples. The exception texts begin with "it" because the mixer's
 * OpenClip puts the sound's key and path in front of them.
 */
#include "platform/web/VorbisDecoder.h"

#include <limits>
#include <stdexcept>
#include <string>

#define STB_VORBIS_HEADER_ONLY
#define STB_VORBIS_NO_STDIO
#include <stb_vorbis.h>

namespace engine::web {

namespace {

// Ten minutes at 48 kHz: far beyond any clip of the game, and within what an int counts.
constexpr int kMaxFrames = 48000 * 600;

struct VorbisStream {
    stb_vorbis* stream = nullptr;
    // stb_vorbis reads from `bytes` as it decodes, without a copy, so they must outlive this
    // object. When the constructor throws, the destructor does not run, and there is no handle to
    // close.
    explicit VorbisStream(std::string_view bytes) {
        if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
            throw std::runtime_error("it is too large");
        int error = 0;
        stream = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                        static_cast<int>(bytes.size()), &error, nullptr);
        if (!stream) throw std::runtime_error("it is not Ogg Vorbis (stb_vorbis error " + std::to_string(error) + ")");
    }
    ~VorbisStream() { stb_vorbis_close(stream); }
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;
};

// The stream's own count of its frames comes from its last page; a damaged stream may end before
// it, and the frames decoded are what counts.
int DecodeInto(stb_vorbis* stream, int channels, int frames, std::vector<float>& samples) {
    samples.assign(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels), 0.0f);
    // With 1000 stereo frames the planes start at 0 and 1000. For mono both pointers are the same,
    // and the decoder is told to fill just one.
    float* planes[2] = {samples.data(), samples.data() + (channels > 1 ? frames : 0)};
    int decoded = 0;
    while (decoded < frames) {
        float* at[2] = {planes[0] + decoded, planes[1] + decoded};
        const int got = stb_vorbis_get_samples_float(stream, channels, at, frames - decoded);
        // Zero frames means the stream has ended; without this break a short stream would loop
        // forever.
        if (got <= 0) break;
        decoded += got;
    }
    return decoded;
}

}  // namespace

DecodedSound DecodeVorbis(std::string_view bytes) {
    const VorbisStream vorbis(bytes);
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis.stream);
    if (info.channels < 1 || info.channels > 2)
        throw std::runtime_error("it has " + std::to_string(info.channels) + " channels; clips have one or two");
    const unsigned length = stb_vorbis_stream_length_in_samples(vorbis.stream);
    if (length == 0xFFFFFFFFu) throw std::runtime_error("it is damaged: its end cannot be found");
    if (length == 0) throw std::runtime_error("it holds no samples");
    // Checked while still unsigned, so the cast to int below cannot overflow: 28,800,000 frames
    // pass, one more throws.
    if (length > static_cast<unsigned>(kMaxFrames)) throw std::runtime_error("it is too long");

    DecodedSound sound;
    sound.sampleRate = static_cast<int>(info.sample_rate);
    sound.channels = info.channels;
    const int frames = static_cast<int>(length);
    const int decoded = DecodeInto(vorbis.stream, info.channels, frames, sound.samples);
    if (decoded < frames)
        throw std::runtime_error("it ends early (damaged after frame " + std::to_string(decoded) + ")");
    sound.frames = frames;
    return sound;
}

}  // namespace engine::web
