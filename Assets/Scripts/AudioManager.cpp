#include "Assets/Scripts/AudioManager.h"

namespace revstand {

using namespace engine;

Ref<AudioManager> AudioManager::instance;

void AudioManager::Awake() {
    if (instance) {
        Destroy(&gameObject());
        return;
    }
    instance = this;
    DontDestroyOnLoad(&gameObject());
    SetUpSources();
}

void AudioManager::Links(LinkVisitor& visit) {
    for (Sound& sound : sounds) visit(sound.source);
}

void AudioManager::SetUpSources() {
    for (Sound& sound : sounds) {
        auto* source = gameObject().AddComponent<AudioSource>();
        source->SetClip(sound.clip);
        source->SetVolume(sound.volume);
        source->SetLoop(sound.loop);
        source->SetOutputAudioMixerGroup(mixerGroup);
        sound.source = source;
    }
}

void AudioManager::Play(std::string_view name, float pitch) {
    bool found = false;
    for (Sound& sound : sounds) {
        if (sound.name != name || !sound.source) continue;
        sound.source->Play();
        sound.source->SetPitch(pitch);
        found = true;
    }
    if (found) ++playCounts_[std::string(name)];
}

void AudioManager::Stop(std::string_view name) {
    for (Sound& sound : sounds) {
        if (sound.name == name && sound.source) sound.source->Stop();
    }
}

}  // namespace revstand
