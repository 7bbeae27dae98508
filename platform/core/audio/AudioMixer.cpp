/*
 * Picks the mixer that answers for the engine and keeps what every backend shares: clips by key,
 * named groups and the mute flag.
 */
#include "platform/core/audio/AudioMixer.h"

#include "platform/core/audio/NullAudioMixer.h"

namespace engine {

namespace {
AudioMixer* g_installed = nullptr;
}  // namespace

AudioMixer& AudioMixer::Current() {
    static NullAudioMixer silent;
    return g_installed ? *g_installed : silent;
}

void AudioMixer::Install(AudioMixer* mixer) { g_installed = mixer; }

ClipPtr AudioMixer::LoadClip(std::string_view key) {
    auto& cached = clips_[std::string(key)];
    // The cache holds weak pointers, so a clip that was released, or that failed to open, is
    // opened again here.
    if (ClipPtr clip = cached.lock()) return clip;
    ClipPtr clip = OpenClip(key);
    cached = clip;
    return clip;
}

void AudioMixer::SetMasterMuted(bool muted) {
    masterMuted_ = muted;
    ApplyMasterMute(muted);
}

MixerGroupPtr AudioMixer::Group(std::string_view name) {
    auto& group = groups_[std::string(name)];
    if (!group) group = std::make_shared<AudioMixerGroup>(std::string(name));
    return group;
}

}  // namespace engine
