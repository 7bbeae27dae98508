#include "platform/web/WebAudioMixer.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/files.h"
#include "platform/web/WebAudioClip.h"

namespace engine::web {

namespace {

// The longest delay the echo takes, as AudioEchoFilter offers it.
constexpr float kMaxEchoDelay = AudioEchoFilter::kMaxDelay;

void ReportError(const std::string& line) {
    if (Engine::Exists()) Engine::Current().log().Write(line, true);
    else std::fprintf(stderr, "%s\n", line.c_str());
}

// Null for no clip and for a clip of another class alike; the callers treat both as nothing to
// play.
const WebAudioClip* AsWeb(const ClipPtr& clip) { return dynamic_cast<const WebAudioClip*>(clip.get()); }

double LengthOf(const ClipPtr& clip) {
    // 24000 frames at 48000 Hz give 0.5 seconds. The cast keeps the division from being a
    // whole-number one, which would give 0.
    return clip && clip->sampleRate() > 0 ? static_cast<double>(clip->frames()) / clip->sampleRate() : 0.0;
}

EchoSettings Clamped(const EchoSettings& settings) {
    // A decay of 1.5 becomes 1, while a wet mix of 2 stays 2: it has a lower limit only.
    return {std::clamp(settings.delay, 0.0f, kMaxEchoDelay), std::clamp(settings.decay, 0.0f, 1.0f),
            std::max(0.0f, settings.wetMix)};
}

}  // namespace

WebAudioMixer::WebAudioMixer(std::shared_ptr<AudioGraph> graph, std::string assetDir, AssetFeed* feed)
    : graph_(std::move(graph)), assetDir_(std::move(assetDir)), feed_(feed) {}

WebAudioMixer::~WebAudioMixer() {
    for (const Voice& v : voices_) {
        if (v.inUse && v.node >= 0) graph_->DestroyVoice(v.node);
    }
    for (const Echo& e : echoes_) {
        // No check of the node is needed: CreateEcho fills a slot only with a node that was made.
        if (e.inUse) graph_->DestroyEcho(e.node);
    }
}

ClipPtr WebAudioMixer::OpenClip(std::string_view key) {
    if (feed_) return OpenListedClip(key);
    const std::string path = assetDir_ + "/sounds/" + std::string(key) + ".ogg";
    try {
        return WebAudioClip::Create(std::string(key), DecodeVorbis(ReadWholeFile(path, kMaxClipBytes)), graph_);
    } catch (const std::exception& e) {
        ReportError("cannot load sound '" + std::string(key) + "' from " + path + ": " + e.what());
        return nullptr;
    }
}

// A listed clip is decoded when a voice first plays it, once its file has come: the scenes load
// far more clips than they play (the garage every bike's), and the title's first frame waits for
// no decode.
ClipPtr WebAudioMixer::OpenListedClip(std::string_view key) {
    const AssetFeed::Entry* entry = feed_->Find("sounds", key);
    if (!entry || entry->shape.size() != 3) {
        ReportError("cannot load sound '" + std::string(key) + "': the asset list has no such clip");
        return nullptr;
    }
    const ClipShape own{static_cast<int>(entry->shape[0]), static_cast<int>(entry->shape[1]),
                        static_cast<int>(entry->shape[2])};
    return WebAudioClip::Awaiting(std::string(key), own, graph_);
}

bool WebAudioMixer::HasSamples(const WebAudioClip& clip) {
    if (clip.ready()) return true;
    const AssetFeed::Entry* entry = feed_ ? feed_->Find("sounds", clip.name()) : nullptr;
    if (!entry || undecodable_.contains(clip.name())) return false;
    if (!entry->arrived) {
        feed_->Want(*entry, AssetFeed::Urgency::Now);
        return false;
    }
    const std::string path = assetDir_ + "/" + entry->path;
    try {
        clip.Fill(DecodeVorbis(ReadWholeFile(path, kMaxClipBytes)));
        return true;
    } catch (const std::exception& e) {
        ReportError("cannot load sound '" + clip.name() + "' from " + path + ": " + e.what());
        undecodable_.insert(clip.name());  // said once; the clip stays silent
        return false;
    }
}

// The browser plays by itself; the frame's part is the gains that game code changed on the groups,
// the voices that ran off the end of their clips, and those whose samples have come meanwhile.
void WebAudioMixer::Update(double) {
    const double now = graph_->Now();
    for (Voice& v : voices_) {
        if (!v.inUse) continue;
        RefreshGain(v);
        if (v.sourceLive && !v.clock.IsPlaying(now)) v.sourceLive = false;
        if (!v.awaitingSamples) continue;
        if (!v.clock.IsPlaying(now)) v.awaitingSamples = false;
        else if (!v.clock.IsHeld()) StartSource(v, now, true);
    }
}

// ---------------------------------------------------------------------------------------------
// Sources

float WebAudioMixer::TargetGain(const Voice& v) {
    // A volume of 0.8 in a group at 0.5 gives 0.4; a voice without a group counts as in a group at
    // 1.
    return std::max(0.0f, v.volume * (v.group ? v.group->volume : 1.0f));
}

void WebAudioMixer::RefreshGain(Voice& v) {
    const float gain = TargetGain(v);
    // Update comes here every frame, so the graph is called only when the gain differs from the
    // last one sent.
    if (v.node < 0 || gain == v.appliedGain) return;
    v.appliedGain = gain;
    graph_->SetGain(v.node, gain);
}

int WebAudioMixer::EchoNode(int echo) const {
    if (echo < 0 || static_cast<std::size_t>(echo) >= echoes_.size() || !echoes_[echo].inUse) return -1;
    return echoes_[static_cast<std::size_t>(echo)].node;
}

// The clock already stands where the source starts.
void WebAudioMixer::StartSource(Voice& v, double now, bool fadeIn) {
    const WebAudioClip* clip = AsWeb(v.clip);
    if (!clip || v.node < 0) return;
    if (!HasSamples(*clip)) {
        HaltSource(v);
        v.awaitingSamples = true;
        return;
    }
    graph_->Start(v.node, clip->buffer(), v.clock.Offset(now), v.pitch, v.loop, fadeIn, LengthOf(v.clip));
    v.sourceLive = true;
}

void WebAudioMixer::HaltSource(Voice& v) {
    if (v.sourceLive) graph_->Halt(v.node);
    v.sourceLive = false;
    v.awaitingSamples = false;
}

void WebAudioMixer::Silence(Voice& v) {
    HaltSource(v);
    v.clock.Stop();
}

// ---------------------------------------------------------------------------------------------
// Voices

int WebAudioMixer::CreateVoice() {
    auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.inUse; });
    if (free == voices_.end()) free = voices_.insert(voices_.end(), Voice{});
    *free = Voice{};
    free->inUse = true;
    // A voice the graph refuses still gets its slot and index: the caller can use it as usual, and
    // Play leaves it silent.
    free->node = graph_->CreateVoice();
    if (free->node < 0 && !reportedNoVoices_) {
        ReportError("the mixer has no more voices; further sounds are silent");
        reportedNoVoices_ = true;
    }
    RefreshGain(*free);
    return static_cast<int>(free - voices_.begin());
}

void WebAudioMixer::DestroyVoice(int voice) {
    Voice& v = At(voice);
    if (v.node >= 0) graph_->DestroyVoice(v.node);
    v = Voice{};
}

void WebAudioMixer::SetClip(int voice, const ClipPtr& clip) {
    Voice& v = At(voice);
    // The old clip's source is halted before the clock takes the new length.
    Silence(v);
    v.clip = clip;
    v.clock.SetLength(LengthOf(clip));
}

void WebAudioMixer::SetVolume(int voice, float volume, const MixerGroupPtr& group) {
    Voice& v = At(voice);
    v.volume = volume;
    v.group = group;
    RefreshGain(v);
}

void WebAudioMixer::SetPitch(int voice, float pitch) {
    Voice& v = At(voice);
    v.pitch = pitch;
    // The clock first books the time so far at the old rate: two seconds at pitch 1, then one at
    // pitch 2, put the voice at 4 seconds.
    v.clock.SetRate(graph_->Now(), pitch);
    if (v.sourceLive) graph_->SetRate(v.node, pitch);
}

void WebAudioMixer::SetLoop(int voice, bool loop) {
    Voice& v = At(voice);
    v.loop = loop;
    v.clock.SetLoop(graph_->Now(), loop);
    if (v.sourceLive) graph_->SetLoop(v.node, loop);
}

void WebAudioMixer::SetEcho(int voice, int echo) {
    Voice& v = At(voice);
    v.echo = echo;
    // An index with no live echo becomes -1 here, which leaves the voice without a send.
    if (v.node >= 0) graph_->SetSend(v.node, EchoNode(echo));
}

// A start at the clip's very end ends at once; a start while the mix is held waits, held, for it
// to go on; any other start in the middle of a clip ramps up from silence.
void WebAudioMixer::Play(int voice, double offset) {
    Voice& v = At(voice);
    const double now = graph_->Now();
    v.clock.Start(now, offset);
    // In a 3 second clip an offset of 3 is the end and stops here; with a loop it wraps to 0 and
    // plays.
    if (!AsWeb(v.clip) || v.node < 0 || !v.clock.IsPlaying(now)) {
        Silence(v);
        return;
    }
    if (paused_) {
        HaltSource(v);
        v.clock.Hold(now);
        return;
    }
    StartSource(v, now, v.clock.Offset(now) > 0);
}

void WebAudioMixer::Stop(int voice) { Silence(At(voice)); }

void WebAudioMixer::Seek(int voice, double offset) {
    // A held voice counts as playing, so a seek during a pause moves the place it will go on from;
    // a stopped voice ignores it.
    if (IsPlaying(voice)) Play(voice, offset);
}

double WebAudioMixer::Offset(int voice) const {
    const Voice& v = At(voice);
    return v.inUse ? v.clock.Offset(graph_->Now()) : 0.0;
}

bool WebAudioMixer::IsPlaying(int voice) const {
    const Voice& v = At(voice);
    return v.inUse && v.clock.IsPlaying(graph_->Now());
}

void WebAudioMixer::ApplyMasterMute(bool muted) { graph_->SetMasterMuted(muted); }

// Held voices keep their place on their clocks; going on starts a fresh source from there. The
// pause is asked for again every frame while the game is out of focus: what started meanwhile
// is held too.

void WebAudioMixer::SetPaused(bool paused) {
    const double now = graph_->Now();
    if (paused) {
        paused_ = true;
        for (Voice& v : voices_) {
            // Voices already held are passed over, which makes repeated calls harmless, and
            // finished ones are not held, so that going on does not bring them back.
            if (!v.inUse || v.clock.IsHeld() || !v.clock.IsPlaying(now)) continue;
            v.clock.Hold(now);
            HaltSource(v);
        }
        return;
    }
    if (!paused_) return;
    paused_ = false;
    for (Voice& v : voices_) {
        if (!v.inUse || !v.clock.IsHeld()) continue;
        // Release anchors the clock at `now`, so the pause itself does not count: a voice held at
        // 1.5 seconds goes on from 1.5 however long it waited.
        v.clock.Release(now);
        StartSource(v, now, true);
    }
}

// ---------------------------------------------------------------------------------------------
// Echoes

int WebAudioMixer::CreateEcho(const EchoSettings& settings) {
    // The node comes first, so a refusal leaves echoes_ as it was.
    const int node = graph_->CreateEcho(Clamped(settings));
    if (node < 0) {
        ReportError("the mixer cannot make an echo; it stays dry");
        return -1;
    }
    auto free = std::find_if(echoes_.begin(), echoes_.end(), [](const Echo& e) { return !e.inUse; });
    if (free == echoes_.end()) free = echoes_.insert(echoes_.end(), Echo{});
    *free = Echo{true, node};
    return static_cast<int>(free - echoes_.begin());
}

void WebAudioMixer::DestroyEcho(int echo) {
    const int node = EchoNode(echo);
    if (node < 0) return;
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        // Voices are unhooked while the echo's node still exists. Their stored index must go too,
        // as the slot may later hold another echo.
        if (voices_[i].inUse && voices_[i].echo == echo) SetEcho(static_cast<int>(i), -1);
    }
    graph_->DestroyEcho(node);
    echoes_[static_cast<std::size_t>(echo)] = Echo{};
}

void WebAudioMixer::SetEchoSettings(int echo, const EchoSettings& settings) {
    const int node = EchoNode(echo);
    // Settings for an index with no live echo are dropped, which covers the -1 of a failed
    // CreateEcho.
    if (node >= 0) graph_->SetEcho(node, Clamped(settings));
}

}  // namespace engine::web
