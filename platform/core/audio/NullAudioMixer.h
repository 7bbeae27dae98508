// The mixer used when no audio backend is wired: it hears nothing, loads nothing, and every voice
// is stopped.
#pragma once

#include "platform/core/audio/AudioMixer.h"

namespace engine {

class NullAudioMixer final : public AudioMixer {
public:
    void Update(double) override {}

    int CreateVoice() override { return 0; }
    void DestroyVoice(int) override {}
    void SetClip(int, const ClipPtr&) override {}
    void SetVolume(int, float, const MixerGroupPtr&) override {}
    void SetPitch(int, float) override {}
    void SetLoop(int, bool) override {}
    void SetEcho(int, int) override {}
    void Play(int, double) override {}
    void Stop(int) override {}
    void Seek(int, double) override {}
    double Offset(int) const override { return 0; }
    bool IsPlaying(int) const override { return false; }

    int CreateEcho(const EchoSettings&) override { return 0; }
    void DestroyEcho(int) override {}
    void SetEchoSettings(int, const EchoSettings&) override {}

protected:
    ClipPtr OpenClip(std::string_view) override { return nullptr; }
};

}  // namespace engine
