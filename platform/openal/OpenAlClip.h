// A clip decoded into an OpenAL buffer. Mono files are stored as two equal channels: OpenAL plays
// a mono buffer 4.5 dB down in each ear, a stereo one at its own level.
#pragma once

#include <memory>
#include <string>

#include "platform/audio.h"
#include "platform/openal/OpenAlDevice.h"

namespace engine::openal {

class OpenAlClip final : public AudioClip {
public:
    // Reads any file libsndfile reads, of one or two channels. Throws std::runtime_error saying
    // what is wrong with it.
    static std::shared_ptr<OpenAlClip> Load(std::string key, const std::string& path,
                                            std::shared_ptr<OpenAlDevice> device);
    ~OpenAlClip() override;

    ALuint buffer() const { return buffer_; }

private:
    OpenAlClip(std::string key, int frames, int sampleRate, int channels, ALuint buffer,
               std::shared_ptr<OpenAlDevice> device);

    ALuint buffer_;
    // Keeps the device open while the buffer lives: the clip may outlive the mixer that loaded it.
    std::shared_ptr<OpenAlDevice> device_;
};

}  // namespace engine::openal
