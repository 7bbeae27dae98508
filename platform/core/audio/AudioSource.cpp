/*
 * Keeps a sound's settings in the component and mirrors them to a mixer voice, which is first made
 * when Play runs with a clip. Setters store the value and forward it only if the voice exists;
 * EnsureVoice hands over everything set before. pendingTime_ is the position while nothing plays,
 * the mixer's offset during playback.
 */
#include <algorithm>

#include "platform/core/audio/AudioMixer.h"

namespace engine {

namespace {
AudioMixer& Mixer() { return AudioMixer::Current(); }
constexpr float kMinPitch = 0.01f;
}  // namespace

AudioSource::AudioSource() = default;

// voice_ is left out, since two sources with one handle would both destroy it.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      loop_(other.loop_),
      group_(other.group_),
      pendingTime_(other.pendingTime_) {}

AudioSource::~AudioSource() { ReleaseVoice(); }

void AudioSource::SetClip(ClipPtr clip) {
    clip_ = std::move(clip);
    pendingTime_ = 0;
    if (voice_ >= 0) Mixer().SetClip(voice_, clip_);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::max(0.0f, volume);
    if (voice_ >= 0) Mixer().SetVolume(voice_, volume_, group_);
}

void AudioSource::SetPitch(float pitch) {
    // Zero and negative pitches become 0.01, so a voice is never told to stand still or run
    // backwards.
    pitch_ = std::max(kMinPitch, pitch);
    if (voice_ >= 0) Mixer().SetPitch(voice_, pitch_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (voice_ >= 0) Mixer().SetLoop(voice_, loop_);
}

void AudioSource::SetOutputAudioMixerGroup(MixerGroupPtr group) {
    group_ = std::move(group);
    // The mixer takes the group together with the volume.
    if (voice_ >= 0) Mixer().SetVolume(voice_, volume_, group_);
}

float AudioSource::time() const { return isPlaying() ? static_cast<float>(Mixer().Offset(voice_)) : pendingTime_; }

void AudioSource::SetTime(float seconds) {
    // Without a clip the range is 0 to 0, so the clip has to be set first.
    const float clamped = Clamp(seconds, 0.0f, clip_ ? clip_->length() : 0.0f);
    if (isPlaying()) Mixer().Seek(voice_, clamped);
    else pendingTime_ = clamped;
}

bool AudioSource::isPlaying() const { return voice_ >= 0 && Mixer().IsPlaying(voice_); }

void AudioSource::Play() {
    if (!clip_) return;
    // Read before pendingTime_ is cleared: after SetTime(2) on a stopped five-second clip, Play
    // starts at 2, and another Play restarts at 0.
    const double start = isPlaying() ? 0.0 : pendingTime_;
    pendingTime_ = 0;
    EnsureVoice();
    Mixer().Play(voice_, start);
}

void AudioSource::Stop() {
    pendingTime_ = 0;
    if (voice_ >= 0) Mixer().Stop(voice_);
}

void AudioSource::OnDestroy() { ReleaseVoice(); }

void AudioSource::EnsureVoice() {
    if (voice_ >= 0) return;
    AudioMixer& mixer = Mixer();
    voice_ = mixer.CreateVoice();
    mixer.SetClip(voice_, clip_);
    mixer.SetVolume(voice_, volume_, group_);
    mixer.SetPitch(voice_, pitch_);
    mixer.SetLoop(voice_, loop_);
    const AudioEchoFilter* echo = gameObject().GetComponent<AudioEchoFilter>();
    mixer.SetEcho(voice_, echo ? echo->effect_ : -1);
}

void AudioSource::ReleaseVoice() {
    if (voice_ < 0) return;
    Mixer().DestroyVoice(voice_);
    voice_ = -1;
}

}  // namespace engine
