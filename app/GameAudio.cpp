#include "app/GameAudio.h"

#include <SDL.h>

namespace revstand::app {

using engine::openal::OpenAlDevice;
using engine::openal::OpenAlMixer;

namespace {

// 512 frames, 12 ms: short enough that the throttle is heard at once, long enough not to starve.
constexpr int kOutputPeriodFrames = 512;

// SDL's audio thread: one block of the master mix, limited, straight into the sound card's buffer.
void RenderOutputBlock(void* device, Uint8* stream, int bytes) {
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    static_cast<OpenAlDevice*>(device)->Render(reinterpret_cast<float*>(stream), frames);
}

}  // namespace

GameAudio::GameAudio(std::shared_ptr<OpenAlDevice> device, const std::string& assetDir)
    : device_(device), mixer_(std::make_shared<OpenAlMixer>(std::move(device), assetDir)) {}

GameAudio::~GameAudio() {
    // The audio thread stops before anything it renders goes.
    CloseOutput();
    if (&engine::AudioMixer::Current() == mixer_.get()) engine::AudioMixer::Install(nullptr);
}

std::unique_ptr<GameAudio> GameAudio::Open(const std::string& assetDir) {
    return std::unique_ptr<GameAudio>(new GameAudio(OpenAlDevice::OpenLoopback(), assetDir));
}

// The engine may run a frame after the audio is gone; the weak link then mixes nothing.
std::function<void()> GameAudio::WindowMixStage(const engine::Engine& engine) const {
    std::weak_ptr<OpenAlMixer> mixer = mixer_;
    return [mixer, &engine] {
        if (auto live = mixer.lock()) live->Update(engine.deltaTime());
    };
}

std::function<void()> GameAudio::FixedStepMixStage(double step) const {
    std::weak_ptr<OpenAlMixer> mixer = mixer_;
    return [mixer, step] {
        if (auto live = mixer.lock()) live->Update(step);
    };
}

void GameAudio::OpenOutput(engine::Engine& engine, const char* deviceName) {
    if (!OpenDevice(deviceName)) engine.log().Write("no sound output device opens; the game runs silent");
}

bool GameAudio::OpenDevice(const char* deviceName) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec wanted{};
    wanted.freq = OpenAlDevice::kLoopbackRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kOutputPeriodFrames;
    wanted.callback = RenderOutputBlock;
    wanted.userdata = device_.get();
    // No changes allowed: SDL converts to whatever the card takes, after the limiter.
    SDL_AudioSpec obtained{};
    output_ = SDL_OpenAudioDevice(deviceName, 0, &wanted, &obtained, 0);
    if (output_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    device_->HandToOutputThread(obtained.samples > 0 ? obtained.samples : kOutputPeriodFrames);
    SDL_PauseAudioDevice(output_, 0);
    return true;
}

void GameAudio::CloseOutput() {
    if (output_ == 0) return;
    SDL_CloseAudioDevice(output_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    output_ = 0;
}

}  // namespace revstand::app
