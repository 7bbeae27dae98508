// The mixer that audio sources and echo filters talk to. Backends implement it; the app installs
// one. With none installed, a silent stand-in answers, so the engine runs without any sound library.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio.h"

namespace engine {

// An echo's settings as the mixer applies them.
struct EchoSettings {
    float delay = 0.2f;  // seconds between echoes
    float decay = 0.5f;  // each echo's level against the one before
    float wetMix = 1;    // level of the first echo against the dry sound
};

class AudioMixer {
public:
    virtual ~AudioMixer() = default;

    // The installed mixer, or the silent stand-in.
    static AudioMixer& Current();
    // Null goes back to the silent stand-in. The caller keeps the mixer alive while installed.
    static void Install(AudioMixer* mixer);

    // Clips are loaded once per key and shared while anyone holds them.
    ClipPtr LoadClip(std::string_view key);
    // Made on first use, kept as long as this mixer.
    MixerGroupPtr Group(std::string_view name);

    // Advances the mix by this much game time: renders it on a device stepped by the game, or
    // looks after fades and group gains on a device that plays by itself.
    virtual void Update(double seconds) = 0;

    // Voices: one per audio source, made when it first plays. Positions are in seconds of the clip.
    virtual int CreateVoice() = 0;
    virtual void DestroyVoice(int voice) = 0;                  // fades out whatever it was playing
    virtual void SetClip(int voice, const ClipPtr& clip) = 0;  // stops the voice
    virtual void SetVolume(int voice, float volume, const MixerGroupPtr& group) = 0;
    virtual void SetPitch(int voice, float pitch) = 0;
    virtual void SetLoop(int voice, bool loop) = 0;
    virtual void SetEcho(int voice, int echo) = 0;    // -1: no echo
    virtual void Play(int voice, double offset) = 0;  // restarts a playing voice at `offset`
    virtual void Stop(int voice) = 0;
    virtual void Seek(int voice, double offset) = 0;  // a playing voice only
    virtual double Offset(int voice) const = 0;       // 0 when not playing
    virtual bool IsPlaying(int voice) const = 0;

    // Echoes: each one an effect that voices can send to.
    virtual int CreateEcho(const EchoSettings& settings) = 0;
    virtual void DestroyEcho(int echo) = 0;
    virtual void SetEchoSettings(int echo, const EchoSettings& settings) = 0;

    // Holds every sounding voice where it is, and lets them go on from there. A held voice counts
    // as playing, so that game code that restarts a stopped sound leaves it alone.
    virtual void SetPaused(bool /*paused*/) {}

    // The master output's mute, which M toggles: the whole mix goes silent and comes back as it
    // was, every voice and the game's own sound settings untouched.
    void SetMasterMuted(bool muted);
    bool masterMuted() const { return masterMuted_; }

protected:
    // A clip from the asset folder; null (with an error in the log) when it cannot be read.
    virtual ClipPtr OpenClip(std::string_view key) = 0;
    // Silences the platform's whole output, or lets it be heard again.
    virtual void ApplyMasterMute(bool /*muted*/) {}

private:
    bool masterMuted_ = false;
    std::map<std::string, std::weak_ptr<const AudioClip>, std::less<>> clips_;
    std::map<std::string, MixerGroupPtr, std::less<>> groups_;
};

}  // namespace engine
