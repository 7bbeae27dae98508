// The OpenAL Soft device the game mixes on: a loopback device, float stereo at 44.1 kHz, whose
// samples the game renders itself. In the headless program (and in a window with no sound output)
// each game frame renders its share; in a window an output's audio thread renders it as the sound
// card asks. Either way every block of the master mix is made here, by Render, and goes through
// the same limiter.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/openal/OpenAl.h"
#include "platform/openal/OutputLimiter.h"

namespace engine::openal {

class OpenAlDevice {
public:
    static constexpr int kLoopbackRate = 44100;

    // Throws std::runtime_error when this OpenAL cannot make one.
    static std::shared_ptr<OpenAlDevice> OpenLoopback();

    ~OpenAlDevice();
    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;

    int sampleRate() const { return kLoopbackRate; }
    bool hasEfx() const;

    // From now on an output's audio thread calls Render, `periodFrames` at a time, and the game's
    // frames no longer step the mix. Call before that thread starts.
    void HandToOutputThread(int periodFrames) { outputPeriod_ = periodFrames; }
    // True while the game's frames render the mix themselves.
    bool isSteppedByGame() const { return outputPeriod_ == 0; }
    // Frames mixed so far, on whichever thread renders.
    std::int64_t mixedFrames() const { return rendered_.load(std::memory_order_acquire); }
    // Frames mixed at a time: 1 when the game steps the mix, where each render is a step.
    int periodFrames() const { return isSteppedByGame() ? 1 : outputPeriod_; }

    // Mixes `frames` frames into `out`, two floats a frame, limited, and shows them to the tap.
    void Render(float* out, int frames);
    // Sees every block of the master mix as it is rendered, on the thread that renders it.
    using OutputTap = std::function<void(const float* samples, int frames)>;
    void SetOutputTap(OutputTap tap);
    // Makes this device's context current and gives back the one that was.
    ALCcontext* MakeCurrent() const;

private:
    explicit OpenAlDevice(ALCdevice* device);

    ALCdevice* device_;
    ALCcontext* context_ = nullptr;
    int outputPeriod_ = 0;
    std::atomic<std::int64_t> rendered_ = 0;
    OutputLimiter limiter_{kLoopbackRate};
    std::mutex tapMutex_;  // a tap may be set on the main thread while an output thread renders
    OutputTap tap_;
};

}  // namespace engine::openal
