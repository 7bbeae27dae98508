/*
 * Reads a sound file in two passes. Load opens it for its header, checks the shape and closes it
 * again; the first buffer() call reopens it, decodes it to 16-bit samples and uploads them to
 * OpenAL. Both passes hold the file through SoundFile, so a throw still closes it. OpenAL calls
 * act on the current context, so upload and deletion borrow the device's and put the caller's
 * back.
 */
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
    explicit SoundFile(const std::string& path) : file(sf_open(path.c_str(), SFM_READ, &info)) {
        // With no handle to ask, a null argument fetches the reason for the failed open.
        if (!file) throw std::runtime_error(sf_strerror(nullptr));
    }
    ~SoundFile() {
        if (file) sf_close(file);
    }
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;
};

void CheckShape(const SF_INFO& info) {
    if (info.channels < 1 || info.channels > 2)
        throw std::runtime_error("it has " + std::to_string(info.channels) + " channels; clips have one or two");
    if (info.frames <= 0) throw std::runtime_error("it holds no samples");
    // A stereo 16-bit frame takes 4 bytes, so at most 536870911 frames make 2147483644 bytes: the
    // frame count fits an int and the byte size an ALsizei.
    if (info.frames > std::numeric_limits<int>::max() / 4) throw std::runtime_error("it is too long");
}

}  // namespace

std::shared_ptr<OpenAlClip> OpenAlClip::Load(std::string key, const std::string& path,
                                             std::shared_ptr<OpenAlDevice> device) {
    const SoundFile sound(path);
    CheckShape(sound.info);
    return std::shared_ptr<OpenAlClip>(new OpenAlClip(std::move(key), path, static_cast<int>(sound.info.frames),
                                                      sound.info.samplerate, sound.info.channels, std::move(device)));
}

OpenAlClip::OpenAlClip(std::string key, std::string path, int frames, int sampleRate, int channels,
                       std::shared_ptr<OpenAlDevice> device)
    : AudioClip(std::move(key), frames, sampleRate, channels), path_(std::move(path)), device_(std::move(device)) {}

OpenAlClip::~OpenAlClip() {
    // A clip that was never uploaded leaves the context alone.
    if (buffer_ == 0) return;
    ALCcontext* previous = device_->MakeCurrent();
    alDeleteBuffers(1, &buffer_);
    if (previous != alcGetCurrentContext()) alcMakeContextCurrent(previous);
}

ALuint OpenAlClip::buffer() const {
    if (buffer_ != 0 || failed_) return buffer_;
    failed_ = true;  // until the read below succeeds: a broken file is reported once
    buffer_ = ReadBuffer();
    failed_ = false;
    return buffer_;
}

// The file must still be what the header said: it may have changed since.
ALuint OpenAlClip::ReadBuffer() const {
    SoundFile sound(path_);
    if (sound.info.channels != channels() || sound.info.frames != frames() || sound.info.samplerate != sampleRate())
        throw std::runtime_error("it changed since it was first opened");
    std::vector<short> samples(static_cast<std::size_t>(frames()) * static_cast<std::size_t>(channels()));
    // Counted in frames, not single samples: a stereo frame fills two shorts.
    if (sf_readf_short(sound.file, samples.data(), frames()) != frames())
        throw std::runtime_error("the file ends early");

    ALCcontext* previous = device_->MakeCurrent();
    ALuint buffer = 0;
    // Clears any older error, so that the one check below speaks for both making and filling the
    // buffer.
    alGetError();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(short)), sampleRate());
    const ALenum error = alGetError();
    // If no buffer was made this deletes name 0, which OpenAL ignores.
    if (error != AL_NO_ERROR) alDeleteBuffers(1, &buffer);
    if (previous != alcGetCurrentContext()) alcMakeContextCurrent(previous);
    // Thrown after the context is restored, so a failure leaves the caller's current too.
    if (error != AL_NO_ERROR) throw std::runtime_error("OpenAL refused its samples");
    return buffer;
}

}  // namespace engine::openal
