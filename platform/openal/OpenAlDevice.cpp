#include "platform/openal/OpenAlDevice.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine::openal {

namespace {

// The game renders OpenAL's mix itself and hands it to its own output, so OpenAL needs no sound
// server. Left to itself, its first call starts every output backend it knows (PulseAudio's
// brings a thread, socket attempts and a folder in the player's configuration); only the null
// backend is offered while the library sets itself up, which it does once, at the first device.
// The environment is put back after, so that programs the game starts inherit the player's own.
ALCdevice* OpenLoopbackWithoutOutputBackends() {
    static constexpr const char* kDrivers = "ALSOFT_DRIVERS";
    const char* previous = std::getenv(kDrivers);
    const std::optional<std::string> kept = previous ? std::optional<std::string>(previous) : std::nullopt;
    ::setenv(kDrivers, "null", 1);
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (kept) {
        ::setenv(kDrivers, kept->c_str(), 1);
    } else {
        ::unsetenv(kDrivers);
    }
    return device;
}

}  // namespace

std::shared_ptr<OpenAlDevice> OpenAlDevice::OpenLoopback() {
    ALCdevice* device = OpenLoopbackWithoutOutputBackends();
    if (!device) throw std::runtime_error("OpenAL cannot open a loopback device");
    if (!alcIsRenderFormatSupportedSOFT(device, kLoopbackRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
        alcCloseDevice(device);
        throw std::runtime_error("OpenAL cannot render float stereo at 44.1 kHz");
    }
    std::shared_ptr<OpenAlDevice> opened(new OpenAlDevice(device));
    if (!opened->context_) throw std::runtime_error("OpenAL cannot make a context on the loopback device");
    return opened;
}

OpenAlDevice::OpenAlDevice(ALCdevice* device) : device_(device) {
    // Pinned here rather than left to a user's alsoft.conf: no head-related filtering, and none of
    // OpenAL's own limiting, so that what comes out of the mixer is the plain sum of its sources and
    // the one limiter is ours.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 kLoopbackRate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_FALSE,
                                 0};
    context_ = alcCreateContext(device_, attributes);
    if (context_) alcMakeContextCurrent(context_);
}

OpenAlDevice::~OpenAlDevice() {
    if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
    if (context_) alcDestroyContext(context_);
    alcCloseDevice(device_);
}

bool OpenAlDevice::hasEfx() const { return alcIsExtensionPresent(device_, "ALC_EXT_EFX") == ALC_TRUE; }

void OpenAlDevice::Render(float* out, int frames) {
    if (frames <= 0) return;
    alcRenderSamplesSOFT(device_, out, frames);
    limiter_.Process(out, frames);
    rendered_.fetch_add(frames, std::memory_order_release);
    const std::lock_guard lock(tapMutex_);
    if (tap_) tap_(out, frames);
}

void OpenAlDevice::SetOutputTap(OutputTap tap) {
    const std::lock_guard lock(tapMutex_);
    tap_ = std::move(tap);
}

ALCcontext* OpenAlDevice::MakeCurrent() const {
    ALCcontext* previous = alcGetCurrentContext();
    if (previous != context_) alcMakeContextCurrent(context_);
    return previous;
}

}  // namespace engine::openal
