// The free functions of platform/audio.h, served by the installed mixer.
#include "platform/core/audio/AudioMixer.h"

namespace engine {

float AudioClip::length() const {
    return sampleRate_ > 0 ? static_cast<float>(static_cast<double>(frames_) / sampleRate_) : 0;
}

ClipPtr LoadClip(std::string_view key) { return AudioMixer::Current().LoadClip(key); }

MixerGroupPtr GetMixerGroup(std::string_view name) { return AudioMixer::Current().Group(name); }

}  // namespace engine
