// The mixer on OpenAL Soft. Each audio source is a voice that owns one OpenAL source at a time;
// when a sounding voice switches clip, restarts, seeks or stops, its old source fades out over a
// few milliseconds on its own while the voice goes on with a fresh one, and a start in the middle
// of a clip fades in, so nothing clicks and the position the game reads is never moved.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/audio/AudioMixer.h"
#include "platform/openal/OpenAlDevice.h"

namespace engine::openal {

class OpenAlMixer final : public AudioMixer {
public:
    // 5 ms at 44.1 kHz: long enough to hide a jump in the waveform, too short to hear as a fade.
    static constexpr int kDeclickFrames = 220;

    // Clips come from `<assetDir>/sounds/<key>.wav`.
    OpenAlMixer(std::shared_ptr<OpenAlDevice> device, std::string assetDir);
    ~OpenAlMixer() override;
    OpenAlMixer(const OpenAlMixer&) = delete;
    OpenAlMixer& operator=(const OpenAlMixer&) = delete;

    const OpenAlDevice& device() const { return *device_; }
    // Sees every block of the master mix as it is rendered, two floats a frame, on the thread that
    // renders it (the game's, unless an output's audio thread plays the device).
    using OutputTap = OpenAlDevice::OutputTap;
    void SetOutputTap(OutputTap tap) { device_->SetOutputTap(std::move(tap)); }

    void Update(double seconds) override;

    int CreateVoice() override;
    void DestroyVoice(int voice) override;
    void SetClip(int voice, const ClipPtr& clip) override;
    void SetVolume(int voice, float volume, const MixerGroupPtr& group) override;
    void SetPitch(int voice, float pitch) override;
    void SetLoop(int voice, bool loop) override;
    void SetEcho(int voice, int echo) override;
    void Play(int voice, double offset) override;
    void Stop(int voice) override;
    void Seek(int voice, double offset) override;
    double Offset(int voice) const override;
    bool IsPlaying(int voice) const override;

    int CreateEcho(const EchoSettings& settings) override;
    void DestroyEcho(int echo) override;
    void SetEchoSettings(int echo, const EchoSettings& settings) override;
    void SetPaused(bool paused) override;

protected:
    ClipPtr OpenClip(std::string_view key) override;
    void ApplyMasterMute(bool muted) override;

private:
    struct Voice {
        bool inUse = false;
        ALuint source = 0;
        ClipPtr clip;
        float volume = 1;
        MixerGroupPtr group;
        float pitch = 1;
        bool loop = false;
        int echo = -1;
        float appliedGain = -1;
    };
    // A source let go while sounding, fading to silence before it stops.
    struct Tail {
        ALuint source;
        ClipPtr clip;           // its buffer stays alive until the source stops
        ALuint slot;            // the echo it sends to, or 0
        std::int64_t fadeFrom;  // mixed frames when its gain went to 0; -1 until then
    };
    // A voice started mid-clip at gain 0, waiting to ramp up once the mixer has heard it silent.
    struct FadeIn {
        int voice;
        ALuint source;
        std::int64_t playedAt;
    };
    struct Echo {
        bool inUse = false;
        ALuint effect = 0;
        ALuint slot = 0;
        EchoSettings settings;
    };

    Voice& At(int voice) { return voices_[static_cast<std::size_t>(voice)]; }
    const Voice& At(int voice) const { return voices_[static_cast<std::size_t>(voice)]; }
    bool Sounding(ALuint source) const;
    float TargetGain(const Voice& v) const;
    ALuint EchoSlot(int echo) const;
    void SendToEcho(const Voice& v);
    ALuint BufferOf(const ClipPtr& clip) const;

    ALuint AcquireSource();
    void RecycleSource(ALuint source);
    void Configure(Voice& v);
    void Silence(Voice& v);
    void Retire(Voice& v);

    void RefreshGains();
    bool FadesWaiting() const;
    void StepFades(int settleFrames);
    void RenderLoopback(int frames);
    void RenderBlock(int frames);
    void ApplyEcho(const Echo& echo, bool effectChanged);

    std::shared_ptr<OpenAlDevice> device_;
    std::string assetDir_;
    std::vector<Voice> voices_;
    std::vector<Echo> echoes_;
    std::vector<Tail> tails_;
    std::vector<ALuint> held_;  // the sources SetPaused(true) held, to go on at SetPaused(false)
    std::vector<FadeIn> fadeIns_;
    std::vector<ALuint> sparePool_;
    std::vector<ALuint> allSources_;
    std::vector<float> block_;
    double framesOwed_ = 0;
    float gainLimit_ = 1;
    ALint linearResampler_ = -1;
    ALuint stereoSend_ = 0;  // the filters a voice sends to its echo through, by its clip's channels
    ALuint monoSend_ = 0;
    bool reportedNoSources_ = false;
};

}  // namespace engine::openal
