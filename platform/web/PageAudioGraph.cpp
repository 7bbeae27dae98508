/*
 * Forwards the mixer's calls to the page's script, which holds the Web Audio nodes; buffers,
 * voices and echoes are known here by the integers the script answers with. WebAudioMixer::Open
 * opens the graph first and builds the mixer on it, so neither exists unless the script's audio
 * opened. The graph object keeps no state of its own.
 */
#include "platform/web/PageAudioGraph.h"

#include <cstdio>

#include "platform/web/WebAudioMixer.h"

// js/webaudio.js
extern "C" {
int revstand_audio_open(double declickSeconds);
double revstand_audio_now();
int revstand_audio_buffer_create(int channels, int frames, int sampleRate, const float* samples);
void revstand_audio_buffer_destroy(int buffer);
int revstand_audio_voice_create();
void revstand_audio_voice_destroy(int voice);
void revstand_audio_voice_start(int voice, int buffer, double offset, double rate, int loop, int fadeIn, double length);
void revstand_audio_voice_halt(int voice);
void revstand_audio_voice_rate(int voice, double rate);
void revstand_audio_voice_loop(int voice, int loop);
void revstand_audio_voice_gain(int voice, double gain);
void revstand_audio_voice_send(int voice, int echo);
int revstand_audio_echo_create(double delay, double decay, double wetMix);
void revstand_audio_echo_set(int echo, double delay, double decay, double wetMix);
void revstand_audio_echo_destroy(int echo);
void revstand_audio_master_muted(int muted);
}

namespace engine::web {

// Null means there is no mixer at all, so the caller must be able to run without one. The mixer
// shares ownership of the graph, while `feed` is passed on as a bare pointer that this function
// neither checks nor owns.
std::unique_ptr<WebAudioMixer> WebAudioMixer::Open(const std::string& assetDir, AssetFeed* feed) {
    std::shared_ptr<PageAudioGraph> graph = PageAudioGraph::Open();
    if (!graph) {
        // The engine's log is not up yet: the page's console hears it.
        std::fprintf(stderr, "this browser gives the page no Web Audio; the game runs silent\n");
        return nullptr;
    }
    return std::make_unique<WebAudioMixer>(std::move(graph), assetDir, feed);
}

std::shared_ptr<PageAudioGraph> PageAudioGraph::Open() {
    // Zero from the script means failure, and then no object is made: holding a graph implies that
    // the script's audio was opened first.
    if (!revstand_audio_open(kDeclickSeconds)) return nullptr;
    return std::shared_ptr<PageAudioGraph>(new PageAudioGraph());
}

double PageAudioGraph::Now() const { return revstand_audio_now(); }

int PageAudioGraph::CreateBuffer(const DecodedSound& sound) {
    // No sample count goes along, so `channels` and `frames` must agree with what `samples` holds.
    // The pointer leads into the sound's own storage and is good only while that sound lives
    // unchanged.
    return revstand_audio_buffer_create(sound.channels, sound.frames, sound.sampleRate, sound.samples.data());
}

// Handles are not tracked here: whoever creates a buffer, voice or echo must destroy it, as
// dropping the graph object does not do so.
void PageAudioGraph::DestroyBuffer(int buffer) { revstand_audio_buffer_destroy(buffer); }
int PageAudioGraph::CreateVoice() { return revstand_audio_voice_create(); }
void PageAudioGraph::DestroyVoice(int voice) { revstand_audio_voice_destroy(voice); }

// The buffer is named at each start, not when the voice is created.
void PageAudioGraph::Start(int voice, int buffer, double offset, double rate, bool loop, bool fadeIn, double length) {
    revstand_audio_voice_start(voice, buffer, offset, rate, loop ? 1 : 0, fadeIn ? 1 : 0, length);
}

void PageAudioGraph::Halt(int voice) { revstand_audio_voice_halt(voice); }
void PageAudioGraph::SetRate(int voice, double rate) { revstand_audio_voice_rate(voice, rate); }
void PageAudioGraph::SetLoop(int voice, bool loop) { revstand_audio_voice_loop(voice, loop ? 1 : 0); }
void PageAudioGraph::SetGain(int voice, float gain) { revstand_audio_voice_gain(voice, gain); }
void PageAudioGraph::SetSend(int voice, int echo) { revstand_audio_voice_send(voice, echo); }

int PageAudioGraph::CreateEcho(const EchoSettings& settings) {
    return revstand_audio_echo_create(settings.delay, settings.decay, settings.wetMix);
}

// Sends all three settings each time, so a caller changing one must fill in the other two as well.
void PageAudioGraph::SetEcho(int echo, const EchoSettings& settings) {
    revstand_audio_echo_set(echo, settings.delay, settings.decay, settings.wetMix);
}

void PageAudioGraph::DestroyEcho(int echo) { revstand_audio_echo_destroy(echo); }

void PageAudioGraph::SetMasterMuted(bool muted) { revstand_audio_master_muted(muted ? 1 : 0); }

}  // namespace engine::web
