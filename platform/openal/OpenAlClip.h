// A clip whose samples go into an OpenAL buffer the first time a voice needs them: loading only
// reads the file's header, so a template can hold every clip it might play at no cost. Mono
// files stay mono; the mixer lifts their gain to the level a stereo file of the same samples has.
#pragma once

#include <memory>
#include <string>

#include "platform/audio.h"
#include "platform/openal/OpenAlDevice.h"

namespace engine::openal {

class OpenAlClip final : public AudioClip {
public:
    // Reads the header of any file libsndfile reads, of one or two channels. Throws
    // std::runtime_error saying what is wrong with it.
    static std::shared_ptr<OpenAlClip> Load(std::string key, const std::string& path,
                                            std::shared_ptr<OpenAlDevice> device);
    ~OpenAlClip() override;
    OpenAlClip(const OpenAlClip&) = delete;
    OpenAlClip& operator=(const OpenAlClip&) = delete;

    // The buffer, read from the file on the first call. Throws std::runtime_error when the
    // samples cannot be read; from then on it gives 0, a buffer that plays nothing.
    ALuint buffer() const;
    bool loaded() const { return buffer_ != 0; }

private:
    OpenAlClip(std::string key, std::string path, int frames, int sampleRate, int channels,
               std::shared_ptr<OpenAlDevice> device);
    ALuint ReadBuffer() const;

    std::string path_;
    mutable ALuint buffer_ = 0;
    mutable bool failed_ = false;
    // Keeps the device open while the buffer lives: the clip may outlive the mixer that loaded it.
    std::shared_ptr<OpenAlDevice> device_;
};

}  // namespace engine::openal
