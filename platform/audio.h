// Sound: clips loaded from the asset folder, audio sources on scene objects, mixer groups and the
// echo filter. The mixer itself (OpenAL Soft, or a loopback device stepped by the game clock in
// the headless program) sits behind this header; game code sees only what is here.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine.h"

namespace engine {

// Samples loaded once and shared by every source that plays them.
class AudioClip {
public:
    virtual ~AudioClip() = default;
    const std::string& name() const { return name_; }  // the key it was loaded by
    float length() const;                              // seconds
    int frames() const { return frames_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }

protected:
    AudioClip(std::string name, int frames, int sampleRate, int channels)
        : name_(std::move(name)), frames_(frames), sampleRate_(sampleRate), channels_(channels) {}

private:
    std::string name_;
    int frames_;
    int sampleRate_;
    int channels_;
};
using ClipPtr = std::shared_ptr<const AudioClip>;

// A clip by key from the build's asset folder: "bikes/7/up" is assets/sounds/bikes/7/up.wav.
// A missing or unreadable file logs an error naming the key and gives null.
ClipPtr LoadClip(std::string_view key);

// A gain bus that sources send their output through.
class AudioMixerGroup {
public:
    explicit AudioMixerGroup(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    float volume = 1;

private:
    std::string name_;
};
using MixerGroupPtr = std::shared_ptr<AudioMixerGroup>;

// A mixer group by name, made on first use and kept for the run.
MixerGroupPtr GetMixerGroup(std::string_view name);

// Plays one clip at a time on its object. Positions come from the mixer itself, so game code that
// reads an engine's speed off the playback position reads what is heard.
class AudioSource : public Component<AudioSource> {
public:
    AudioSource();
    AudioSource(const AudioSource& other);  // a copy has its own voice, stopped, with the same settings
    ~AudioSource() override;

    const ClipPtr& clip() const { return clip_; }
    // Changing the clip stops the source; the switch is declicked in the mixer without moving the
    // position that time() reports.
    void SetClip(ClipPtr clip);

    float volume() const { return volume_; }
    void SetVolume(float volume);
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);  // 0.01 at the least; pitch 0 would still crawl in the mixer
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    const MixerGroupPtr& outputAudioMixerGroup() const { return group_; }
    void SetOutputAudioMixerGroup(MixerGroupPtr group);

    // Playback position in seconds, as the mixer has it. Settable before or during play; clamped
    // to the clip.
    float time() const;
    void SetTime(float seconds);
    bool isPlaying() const;
    // From the current position; a source that is already playing restarts from the start.
    void Play();
    void Stop();

    void OnDestroy() override;

private:
    friend class AudioEchoFilter;
    void EnsureVoice();  // settings go to the mixer from the first Play on
    void ReleaseVoice();

    ClipPtr clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    MixerGroupPtr group_;
    float pendingTime_ = 0;  // where a stopped source will start
    int voice_ = -1;         // the mixer's handle for this source
};

// An echo on every audio source of its object.
class AudioEchoFilter : public Component<AudioEchoFilter> {
public:
    static constexpr float kMaxDelay = 0.2f;  // the longest echo delay the mixer offers

    AudioEchoFilter() = default;
    AudioEchoFilter(const AudioEchoFilter& other);
    ~AudioEchoFilter() override;

    float delay() const { return delay_; }  // seconds between echoes, up to kMaxDelay
    void SetDelay(float seconds);
    float decay() const { return decay_; }  // each echo's level against the one before, 0 to 1
    void SetDecay(float ratio);
    float wetMix() const { return wetMix_; }  // level of the echoes, 0 (none) to 1
    void SetWetMix(float wetMix);

    void Awake() override;
    void OnDestroy() override;

private:
    friend class AudioSource;
    void Apply();
    void RouteSources(int effect);
    void Release();

    float delay_ = 0.2f;
    float decay_ = 0.5f;
    float wetMix_ = 1;
    int effect_ = -1;  // the mixer's handle for this filter
};

}  // namespace engine
