#include "platform/sdl/SdlAudioOutput.h"

#include <SDL.h>
#include <dlfcn.h>

namespace engine::sdl {

namespace {
// The handler ALSA calls with each of its complaints ("ALSA lib confmisc.c:855:(parse_card) cannot
// find card '0'").
void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(int rate, int periodFrames, Render render,
                                                     const char* deviceName) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    std::unique_ptr<SdlAudioOutput> output(new SdlAudioOutput(std::move(render)));
    SDL_AudioSpec wanted{};
    wanted.freq = rate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = static_cast<Uint16>(periodFrames);
    wanted.callback = RenderBlock;
    wanted.userdata = output.get();
    // No changes allowed: SDL converts to whatever the card takes, after the mix.
    SDL_AudioSpec obtained{};
    output->device_ = SDL_OpenAudioDevice(deviceName, 0, &wanted, &obtained, 0);
    if (output->device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    output->periodFrames_ = obtained.samples > 0 ? obtained.samples : periodFrames;
    return output;
}

SdlAudioOutput::~SdlAudioOutput() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Start() { SDL_PauseAudioDevice(device_, 0); }

void SdlAudioOutput::RenderBlock(void* output, Uint8* stream, int bytes) {
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    static_cast<SdlAudioOutput*>(output)->render_(reinterpret_cast<float*>(stream), frames);
}

// SDL loads the library itself, so it is reached the same way, before SDL does: the handler set
// here is the one SDL's copy uses, and the library stays loaded for the run.
void SdlAudioOutput::SilenceAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(IgnoreAlsaMessage);
}

}  // namespace engine::sdl
