#include "app/GameAudio.h"

namespace revstand::app {

using engine::openal::OpenAlDevice;
using engine::openal::OpenAlMixer;

namespace {
// 512 frames, 12 ms: short enough that the throttle is heard at once, long enough not to starve.
constexpr int kOutputPeriodFrames = 512;
}  // namespace

GameAudio::GameAudio(std::shared_ptr<OpenAlDevice> device, const std::string& assetDir)
    : device_(device), mixer_(std::make_shared<OpenAlMixer>(std::move(device), assetDir)) {}

GameAudio::~GameAudio() {
    // The audio thread stops before anything it renders goes.
    output_.reset();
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

// Each block the card asks for is one block of the master mix, limited, rendered straight into
// the card's buffer on its audio thread.
void GameAudio::OpenOutput(engine::Engine& engine, const char* deviceName) {
    OpenAlDevice* device = device_.get();
    output_ = engine::sdl::SdlAudioOutput::Open(
        OpenAlDevice::kLoopbackRate, kOutputPeriodFrames,
        [device](float* out, int frames) { device->Render(out, frames); }, deviceName);
    if (!output_) {
        engine.log().Write("no sound output device opens; the game runs silent");
        return;
    }
    device_->HandToOutputThread(output_->periodFrames());
    output_->Start();
}

}  // namespace revstand::app
