#include "platform/openal/OpenAlDevice.h"

#include <stdexcept>

namespace engine::openal {

std::shared_ptr<OpenAlDevice> OpenAlDevice::OpenOutput(const char* name) {
    ALCdevice* device = alcOpenDevice(name);
    if (!device) return nullptr;
    std::shared_ptr<OpenAlDevice> opened(new OpenAlDevice(device, false));
    return opened->context_ ? opened : nullptr;
}

std::shared_ptr<OpenAlDevice> OpenAlDevice::OpenLoopback() {
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (!device) throw std::runtime_error("OpenAL cannot open a loopback device");
    if (!alcIsRenderFormatSupportedSOFT(device, kLoopbackRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
        alcCloseDevice(device);
        throw std::runtime_error("OpenAL cannot render float stereo at 44.1 kHz");
    }
    std::shared_ptr<OpenAlDevice> opened(new OpenAlDevice(device, true));
    if (!opened->context_) throw std::runtime_error("OpenAL cannot make a context on the loopback device");
    return opened;
}

OpenAlDevice::OpenAlDevice(ALCdevice* device, bool loopback) : device_(device), loopback_(loopback) {
    // Pinned here rather than left to a user's alsoft.conf: no head-related filtering anywhere,
    // and no limiter on the loopback mix, which must be the plain sum of its sources.
    if (loopback_) {
        const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY, kLoopbackRate, ALC_HRTF_SOFT, ALC_FALSE,
                                     ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0};
        context_ = alcCreateContext(device_, attributes);
    } else {
        const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
        context_ = alcCreateContext(device_, attributes);
        alcGetIntegerv(device_, ALC_FREQUENCY, 1, &sampleRate_);
    }
    if (context_) alcMakeContextCurrent(context_);
}

OpenAlDevice::~OpenAlDevice() {
    if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
    if (context_) alcDestroyContext(context_);
    alcCloseDevice(device_);
}

bool OpenAlDevice::hasEfx() const { return alcIsExtensionPresent(device_, "ALC_EXT_EFX") == ALC_TRUE; }

std::int64_t OpenAlDevice::mixedFrames() const {
    if (loopback_) return rendered_;
    ALCint64SOFT nanoseconds = 0;
    alcGetInteger64vSOFT(device_, ALC_DEVICE_CLOCK_SOFT, 1, &nanoseconds);
    return nanoseconds * sampleRate_ / 1'000'000'000;
}

int OpenAlDevice::periodFrames() const {
    if (loopback_) return 1;
    ALCint refresh = 0;
    alcGetIntegerv(device_, ALC_REFRESH, 1, &refresh);
    return refresh > 0 ? sampleRate_ / refresh : sampleRate_ / 20;
}

void OpenAlDevice::Render(float* out, int frames) {
    if (!loopback_ || frames <= 0) return;
    alcRenderSamplesSOFT(device_, out, frames);
    rendered_ += frames;
}

ALCcontext* OpenAlDevice::MakeCurrent() const {
    ALCcontext* previous = alcGetCurrentContext();
    if (previous != context_) alcMakeContextCurrent(context_);
    return previous;
}

}  // namespace engine::openal
