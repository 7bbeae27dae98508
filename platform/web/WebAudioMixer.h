// The game's sound in the browser: a mixer of our own on Web Audio. Each voice is a buffer source
// with its playback rate and a gain, an echo is a delay with feedback, and the clips are decoded
// from the page's file system into audio buffers. The browser plays by itself, so a voice's
// position is kept by our own bookkeeping (a VoiceClock on the audio context's time, rebased at
// every change of pitch), not asked of the browser, whose answer jumps when the rate changes.
// A buffer source plays once: every start, seek and resume makes a fresh one, and the one it
// replaces fades out over a few milliseconds, so nothing clicks and the position is never moved.
// With an asset feed, a clip whose file has not come yet is made all the same, of its own length
// from the feed's list; a voice that plays it asks for the file and runs on its clock in silence
// until the samples are there, then sounds from where the clock has got to.
#pragma once

#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/audio/AudioMixer.h"
#include "platform/web/AssetFeed.h"
#include "platform/web/AudioGraph.h"
#include "platform/web/VoiceClock.h"
#include "platform/web/WebAudioClip.h"

namespace engine::web {

class WebAudioMixer final : public AudioMixer {
public:
    // The largest sound file read: the longest clip, in Ogg Vorbis, is a small fraction of this.
    static constexpr std::size_t kMaxClipBytes = 16u << 20;

    // The mixer over the page's audio context (made now; it sounds once the page's first touch
    // lets it, as browsers require). Null, with the reason in the log, in a browser without Web
    // Audio: the game then runs silent. Defined beside the page's graph (PageAudioGraph.cpp), so
    // that the mixer itself builds natively for its tests, over a graph of theirs.
    static std::unique_ptr<WebAudioMixer> Open(const std::string& assetDir, AssetFeed* feed = nullptr);

    // Clips come from `<assetDir>/sounds/<key>.ogg`, or as the feed's list names them.
    WebAudioMixer(std::shared_ptr<AudioGraph> graph, std::string assetDir, AssetFeed* feed = nullptr);
    ~WebAudioMixer() override;
    WebAudioMixer(const WebAudioMixer&) = delete;
    WebAudioMixer& operator=(const WebAudioMixer&) = delete;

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
        int node = -1;  // the graph's voice
        ClipPtr clip;
        float volume = 1;
        MixerGroupPtr group;
        float pitch = 1;
        bool loop = false;
        int echo = -1;
        float appliedGain = -1;
        VoiceClock clock;
        bool sourceLive = false;       // a buffer source was started and neither halted nor run out
        bool awaitingSamples = false;  // playing on its clock while its clip's file comes
    };
    struct Echo {
        bool inUse = false;
        int node = -1;
    };

    Voice& At(int voice) { return voices_[static_cast<std::size_t>(voice)]; }
    const Voice& At(int voice) const { return voices_[static_cast<std::size_t>(voice)]; }
    int EchoNode(int echo) const;
    static float TargetGain(const Voice& v);
    void RefreshGain(Voice& v);

    ClipPtr OpenListedClip(std::string_view key);
    // Decodes the clip's file when it has come; asks for it when it has not.
    bool HasSamples(const WebAudioClip& clip);
    void StartSource(Voice& v, double now, bool fadeIn);
    void HaltSource(Voice& v);
    void Silence(Voice& v);

    std::shared_ptr<AudioGraph> graph_;
    std::string assetDir_;
    AssetFeed* feed_;
    std::set<std::string, std::less<>> undecodable_;
    std::vector<Voice> voices_;
    std::vector<Echo> echoes_;
    bool paused_ = false;
    bool reportedNoVoices_ = false;
};

}  // namespace engine::web
