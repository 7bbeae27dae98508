#include "platform/openal/OpenAlDevice.h"

#include <stdexcept>

namespace engine::openal {

std::shared_ptr<OpenAlDevice> OpenAlDevice::OpenLoopback() {
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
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
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY, kLoopbackRate, ALC_HRTF_SOFT, ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0};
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
