// An OpenAL Soft output device with its context: the machine's output, which mixes on its own
// thread, or a loopback device whose samples the game renders itself, float stereo at 44.1 kHz.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/openal/OpenAl.h"

namespace engine::openal {

class OpenAlDevice {
public:
    static constexpr int kLoopbackRate = 44100;

    // Null when the device does not open; without a sound card it fails at once. Null `name` is
    // the default output.
    static std::shared_ptr<OpenAlDevice> OpenOutput(const char* name = nullptr);
    // Throws std::runtime_error when this OpenAL cannot make one.
    static std::shared_ptr<OpenAlDevice> OpenLoopback();

    ~OpenAlDevice();
    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;

    bool isLoopback() const { return loopback_; }
    int sampleRate() const { return sampleRate_; }
    bool hasEfx() const;
    // Frames mixed so far; a playing device counts them on its own thread.
    std::int64_t mixedFrames() const;
    // Frames a playing device mixes at a time; 1 on loopback, where each render is a step.
    int periodFrames() const;
    // Loopback only: mixes `frames` frames into `out`, two floats a frame.
    void Render(float* out, int frames);

    // Makes this device's context current and gives back the one that was.
    ALCcontext* MakeCurrent() const;

private:
    OpenAlDevice(ALCdevice* device, bool loopback);

    ALCdevice* device_;
    ALCcontext* context_ = nullptr;
    bool loopback_;
    int sampleRate_ = kLoopbackRate;
    std::int64_t rendered_ = 0;
};

}  // namespace engine::openal
