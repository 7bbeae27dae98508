// The audio graph in the page: Web Audio nodes made and wired by js/webaudio.js, which also gives
// the page Module.unlockAudio() (the first touch lets the context sound), suspends the context
// while the tab is hidden, limits the master mix as the desktop does, and offers a tap on the
// master mix for tests (Module.startAudioCapture / Module.stopAudioCapture).
#pragma once

#include <memory>

#include "platform/web/AudioGraph.h"

namespace engine::web {

class PageAudioGraph final : public AudioGraph {
public:
    // Null in a browser without Web Audio.
    static std::shared_ptr<PageAudioGraph> Open();

    double Now() const override;
    int CreateBuffer(const DecodedSound& sound) override;
    void DestroyBuffer(int buffer) override;
    int CreateVoice() override;
    void DestroyVoice(int voice) override;
    void Start(int voice, int buffer, double offset, double rate, bool loop, bool fadeIn, double length) override;
    void Halt(int voice) override;
    void SetRate(int voice, double rate) override;
    void SetLoop(int voice, bool loop) override;
    void SetGain(int voice, float gain) override;
    void SetSend(int voice, int echo) override;
    int CreateEcho(const EchoSettings& settings) override;
    void SetEcho(int echo, const EchoSettings& settings) override;
    void DestroyEcho(int echo) override;
    void SetMasterMuted(bool muted) override;

private:
    PageAudioGraph() = default;
};

}  // namespace engine::web
