#include "platform/openal/OpenAlClip.h"

#include <sndfile.h>

#include <limits>
#include <stdexcept>
#include <vector>

namespace engine::openal {

namespace {

struct SoundFile {
    SF_INFO info{};  // before `file`: sf_open fills it in
    SNDFILE* file = nullptr;
    explicit SoundFile(const std::string& path) : file(sf_open(path.c_str(), SFM_READ, &info)) {}
    ~SoundFile() {
        if (file) sf_close(file);
    }
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;
};

std::vector<short> ReadStereo(SoundFile& sound) {
    const sf_count_t frames = sound.info.frames;
    const int channels = sound.info.channels;
    std::vector<short> samples(static_cast<std::size_t>(frames * channels));
    if (sf_readf_short(sound.file, samples.data(), frames) != frames) throw std::runtime_error("the file ends early");
    if (channels == 2) return samples;
    std::vector<short> stereo(static_cast<std::size_t>(frames) * 2);
    for (std::size_t i = 0; i < samples.size(); ++i) stereo[2 * i] = stereo[2 * i + 1] = samples[i];
    return stereo;
}

}  // namespace

std::shared_ptr<OpenAlClip> OpenAlClip::Load(std::string key, const std::string& path,
                                             std::shared_ptr<OpenAlDevice> device) {
    SoundFile sound(path);
    if (!sound.file) throw std::runtime_error(sf_strerror(nullptr));
    const SF_INFO& info = sound.info;
    if (info.channels < 1 || info.channels > 2)
        throw std::runtime_error("it has " + std::to_string(info.channels) + " channels; clips have one or two");
    if (info.frames <= 0) throw std::runtime_error("it holds no samples");
    if (info.frames > std::numeric_limits<int>::max() / 4) throw std::runtime_error("it is too long");
    const std::vector<short> stereo = ReadStereo(sound);

    ALCcontext* previous = device->MakeCurrent();
    ALuint buffer = 0;
    alGetError();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_STEREO16, stereo.data(), static_cast<ALsizei>(stereo.size() * sizeof(short)),
                 info.samplerate);
    const ALenum error = alGetError();
    if (error != AL_NO_ERROR) alDeleteBuffers(1, &buffer);
    if (previous != alcGetCurrentContext()) alcMakeContextCurrent(previous);
    if (error != AL_NO_ERROR) throw std::runtime_error("OpenAL refused its samples");
    return std::shared_ptr<OpenAlClip>(new OpenAlClip(std::move(key), static_cast<int>(info.frames), info.samplerate,
                                                      info.channels, buffer, std::move(device)));
}

OpenAlClip::OpenAlClip(std::string key, int frames, int sampleRate, int channels, ALuint buffer,
                       std::shared_ptr<OpenAlDevice> device)
    : AudioClip(std::move(key), frames, sampleRate, channels), buffer_(buffer), device_(std::move(device)) {}

OpenAlClip::~OpenAlClip() {
    ALCcontext* previous = device_->MakeCurrent();
    alDeleteBuffers(1, &buffer_);
    if (previous != alcGetCurrentContext()) alcMakeContextCurrent(previous);
}

}  // namespace engine::openal
