#include "app/GameAudio.h"

namespace revstand::app {

using engine::openal::OpenAlDevice;
using engine::openal::OpenAlMixer;

GameAudio::GameAudio(std::shared_ptr<OpenAlDevice> device, const std::string& assetDir)
    : mixer_(std::make_shared<OpenAlMixer>(std::move(device), assetDir)) {
    engine::AudioMixer::Install(mixer_.get());
}

GameAudio::~GameAudio() {
    if (&engine::AudioMixer::Current() == mixer_.get()) engine::AudioMixer::Install(nullptr);
}

std::unique_ptr<GameAudio> GameAudio::ForWindow(engine::Engine& engine, const std::string& assetDir,
                                                const char* deviceName) {
    std::shared_ptr<OpenAlDevice> device = OpenAlDevice::OpenOutput(deviceName);
    if (!device) {
        engine.log().Write("no sound output device opens; the game runs silent");
        device = OpenAlDevice::OpenLoopback();
    }
    std::unique_ptr<GameAudio> audio(new GameAudio(std::move(device), assetDir));
    // The engine may run a frame after the audio is gone; the weak link then mixes nothing.
    std::weak_ptr<OpenAlMixer> mixer = audio->mixer_;
    engine.stages().mix = [mixer, &engine] {
        if (auto live = mixer.lock()) live->Update(engine.deltaTime());
    };
    return audio;
}

std::unique_ptr<GameAudio> GameAudio::ForHeadless(engine::Engine& engine, const std::string& assetDir, double step) {
    std::unique_ptr<GameAudio> audio(new GameAudio(OpenAlDevice::OpenLoopback(), assetDir));
    std::weak_ptr<OpenAlMixer> mixer = audio->mixer_;
    // The exact step, not the engine's float copy of it, so that 1/60 s is always 735 frames.
    engine.stages().mix = [mixer, step] {
        if (auto live = mixer.lock()) live->Update(step);
    };
    return audio;
}

}  // namespace revstand::app
