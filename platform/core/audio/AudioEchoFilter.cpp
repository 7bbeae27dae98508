/*
 * Holds a game object's echo settings and, from Awake until Release, one mixer effect that applies
 * them. The setters clamp and store a value, then send all three if the effect exists; values set
 * earlier reach it through Awake. Awake routes voices that already exist, while a later one picks
 * up effect_ in AudioSource::EnsureVoice.
 */
#include "platform/core/audio/AudioMixer.h"

namespace engine {

namespace {
AudioMixer& Mixer() { return AudioMixer::Current(); }
}  // namespace

// effect_ is not copied: two filters holding one handle would both destroy it.
AudioEchoFilter::AudioEchoFilter(const AudioEchoFilter& other)
    : Component(other), delay_(other.delay_), decay_(other.decay_), wetMix_(other.wetMix_) {}

AudioEchoFilter::~AudioEchoFilter() { Release(); }

void AudioEchoFilter::SetDelay(float seconds) {
    delay_ = Clamp(seconds, 0.0f, kMaxDelay);
    Apply();
}

void AudioEchoFilter::SetDecay(float ratio) {
    decay_ = Clamp(ratio, 0.0f, 1.0f);
    Apply();
}

void AudioEchoFilter::SetWetMix(float wetMix) {
    wetMix_ = Clamp(wetMix, 0.0f, 1.0f);
    Apply();
}

void AudioEchoFilter::Awake() {
    effect_ = Mixer().CreateEcho({delay_, decay_, wetMix_});
    RouteSources(effect_);
}

void AudioEchoFilter::OnDestroy() { Release(); }

void AudioEchoFilter::Apply() {
    if (effect_ >= 0) Mixer().SetEchoSettings(effect_, {delay_, decay_, wetMix_});
}

void AudioEchoFilter::RouteSources(int effect) {
    for (const auto& component : gameObject().components()) {
        const auto* source = dynamic_cast<const AudioSource*>(component.get());
        if (source && source->voice_ >= 0) Mixer().SetEcho(source->voice_, effect);
    }
}

void AudioEchoFilter::Release() {
    // OnDestroy and the destructor both come here; the -1 set below makes the second call do
    // nothing.
    if (effect_ < 0) return;
    // The mixer takes the echo off every voice that still sends to it.
    Mixer().DestroyEcho(effect_);
    effect_ = -1;
}

}  // namespace engine
