/*
 * Gives each named effect its own audio sources and starts or stops them by name. Awake keeps the
 * first manager across scenes and builds the sources. Play then goes through the entries, passes
 * over those the sound switch mutes, lets PickVoice choose a source and counts the call.
 */
#include "Assets/Scripts/AudioManager.h"

#include "Assets/Scripts/Settings.h"

namespace revstand {

using namespace engine;

Ref<AudioManager> AudioManager::instance;

void AudioManager::Awake() {
    // A copy leaves before SetUpSources, so it makes no sources and the kept instance stays as it
    // was.
    if (instance) {
        Destroy(&gameObject());
        return;
    }
    instance = this;
    DontDestroyOnLoad(&gameObject());
    SetUpSources();
}

void AudioManager::Links(LinkVisitor& visit) {
    for (Sound& sound : sounds) {
        visit(sound.source);
        for (Ref<AudioSource>& voice : sound.moreVoices) visit(voice);
    }
}

void AudioManager::SetUpSources() {
    for (Sound& sound : sounds) {
        sound.source = MakeVoice(sound);
        sound.moreVoices.clear();
        // The first voice is sound.source, so the count starts at 1: voices = 3 adds two more
        // here, and 1 or less adds none.
        for (int i = 1; i < sound.voices; ++i) sound.moreVoices.push_back(MakeVoice(sound));
    }
}

AudioSource* AudioManager::MakeVoice(const Sound& sound) {
    auto* source = gameObject().AddComponent<AudioSource>();
    source->SetClip(sound.clip);
    source->SetVolume(sound.volume);
    source->SetLoop(sound.loop);
    source->SetOutputAudioMixerGroup(mixerGroup);
    return source;
}

// The first quiet voice; with all of them sounding, the one furthest into the clip, which is the
// one started longest ago and the quietest by now. An entry of one voice always restarts it.
AudioSource* AudioManager::PickVoice(Sound& sound) {
    AudioSource* picked = sound.source.get();
    if (!picked || !picked->isPlaying()) return picked;
    for (Ref<AudioSource>& voice : sound.moreVoices) {
        if (!voice) continue;
        if (!voice->isPlaying()) return voice.get();
        if (voice->time() > picked->time()) picked = voice.get();
    }
    return picked;
}

bool AudioManager::Audible(const Sound& sound) {
    if (!sound.followsSoundSwitch) return true;
    const auto* settingsClass = FindObjectOfType<Settings>();
    return !settingsClass || settingsClass->sound;
}

void AudioManager::Play(std::string_view name, float pitch) {
    bool found = false;
    for (Sound& sound : sounds) {
        // Testing source here lets the voice below be used without a null check, since PickVoice
        // returns null only when source is null.
        if (sound.name != name || !sound.source || !Audible(sound)) continue;
        AudioSource* voice = PickVoice(sound);
        voice->Play();
        voice->SetPitch(pitch);
        found = true;
    }
    // One call counts once, even when several entries share the name.
    if (found) ++playCounts_[std::string(name)];
}

void AudioManager::Stop(std::string_view name) {
    for (Sound& sound : sounds) {
        if (sound.name != name) continue;
        if (sound.source) sound.source->Stop();
        for (Ref<AudioSource>& voice : sound.moreVoices) {
            if (voice) voice->Stop();
        }
    }
}

}  // namespace revstand
