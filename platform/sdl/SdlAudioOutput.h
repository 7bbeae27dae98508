// The sound card's output through SDL: its audio thread asks for each block of the mix, float
// stereo, as the card needs it, and the mix is rendered straight into the card's buffer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace engine::sdl {

class SdlAudioOutput {
public:
    // Fills `out` with `frames` frames of two floats each; called on SDL's audio thread.
    using Render = std::function<void(float* out, int frames)>;

    // The default output (or the one named) at `rate` frames a second, asked for about
    // `periodFrames` at a time; null when none opens. Silent until Start, so that whoever renders
    // can first be told the period the card took.
    static std::unique_ptr<SdlAudioOutput> Open(int rate, int periodFrames, Render render,
                                                const char* deviceName = nullptr);
    // The audio thread stops before the output closes.
    ~SdlAudioOutput();
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    // The frames the audio thread asks for at a time.
    int periodFrames() const { return periodFrames_; }
    void Start();

    // ALSA tells standard error of every sound card it cannot find while SDL looks for an output;
    // from this call on it says nothing. Call before Open.
    static void SilenceAlsa();

private:
    explicit SdlAudioOutput(Render render) : render_(std::move(render)) {}
    static void RenderBlock(void* output, std::uint8_t* stream, int bytes);

    Render render_;
    std::uint32_t device_ = 0;
    int periodFrames_ = 0;
};

}  // namespace engine::sdl
