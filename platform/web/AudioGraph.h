// What the browser's mixer asks of Web Audio: buffers, voices (a buffer source through a gain, to
// the master and to an echo's send), echoes, and the audio context's clock. The page's graph
// (PageAudioGraph) builds it in JavaScript; tests put a recording one in its place.
#pragma once

#include "platform/core/audio/AudioMixer.h"
#include "platform/web/VorbisDecoder.h"

namespace engine::web {

class AudioGraph {
public:
    // 5 ms: long enough to hide a jump in the waveform, too short to hear as a fade.
    static constexpr double kDeclickSeconds = 0.005;

    virtual ~AudioGraph() = default;

    // The audio context's time in seconds. It stands still while the context is suspended (before
    // the page's first touch, or while the tab is hidden), as the voices do.
    virtual double Now() const = 0;

    // A clip's samples as an audio buffer: its handle, or -1 when the browser refuses them.
    virtual int CreateBuffer(const DecodedSound& sound) = 0;
    virtual void DestroyBuffer(int buffer) = 0;

    // A voice: a gain on the way to the master. Its handle; -1 when none can be made.
    virtual int CreateVoice() = 0;
    virtual void DestroyVoice(int voice) = 0;  // what it plays fades out first
    // A fresh buffer source from `offset` seconds of the buffer; what the voice played before fades
    // out. `fadeIn` ramps the new one up from silence, for a start in the middle of a clip. A loop
    // goes back to the start at `length` seconds, the clip's own length: a buffer decoded at
    // another rate may hold a fraction of a frame more or less.
    virtual void Start(int voice, int buffer, double offset, double rate, bool loop, bool fadeIn, double length) = 0;
    virtual void Halt(int voice) = 0;  // fades out what it plays
    virtual void SetRate(int voice, double rate) = 0;
    virtual void SetLoop(int voice, bool loop) = 0;
    virtual void SetGain(int voice, float gain) = 0;
    virtual void SetSend(int voice, int echo) = 0;  // -1: none

    // Echoes: a delay with feedback, heard at the wet mix's level. A handle, or -1.
    virtual int CreateEcho(const EchoSettings& settings) = 0;
    virtual void SetEcho(int echo, const EchoSettings& settings) = 0;
    virtual void DestroyEcho(int echo) = 0;

    // The whole mix silenced or heard again, the voices going on unheard meanwhile.
    virtual void SetMasterMuted(bool muted) = 0;
};

}  // namespace engine::web
