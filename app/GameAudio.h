// The game's sound output, installed as the mixer and stepped by the engine's frame. Everything is
// mixed on OpenAL Soft's loopback device, whose rendering also limits the master mix, so that the
// window and the headless program hear one mix. In a window the sound card plays it
// (platform/sdl/SdlAudioOutput): its audio thread renders each block as the card asks. With no
// output to open, the window runs
// silent, each frame rendering its share of samples into nothing; the headless program always
// renders that way, stepped by the fixed game clock so that positions advance exactly with game time.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/openal/OpenAlMixer.h"
#include "platform/sdl/SdlAudioOutput.h"

namespace revstand::app {

class GameAudio {
public:
    // The mixer on its loopback device, playing nowhere yet; the backend installs it.
    static std::unique_ptr<GameAudio> Open(const std::string& assetDir);

    // Closes the output and uninstalls the mixer; from then on the engine's frame mixes nothing.
    ~GameAudio();
    GameAudio(const GameAudio&) = delete;
    GameAudio& operator=(const GameAudio&) = delete;

    engine::openal::OpenAlMixer& mixer() { return *mixer_; }
    // The frame's mix stage in a window: with an output playing, the update only looks after fades
    // and gains; without, it renders the frame's share of the mix, by the engine's measured time.
    std::function<void()> WindowMixStage(const engine::Engine& engine) const;
    // The headless program's: the exact step, not the engine's float copy of it, so that 1/60 s
    // is always 735 frames.
    std::function<void()> FixedStepMixStage(double step) const;
    // Plays the mix on the sound card; with none to open, says so in the engine's log and the
    // game runs silent. `deviceName` null: the default output.
    void OpenOutput(engine::Engine& engine, const char* deviceName = nullptr);
    // True while an output device plays the mix.
    bool hasOutput() const { return output_ != nullptr; }

private:
    GameAudio(std::shared_ptr<engine::openal::OpenAlDevice> device, const std::string& assetDir);

    std::shared_ptr<engine::openal::OpenAlDevice> device_;
    std::shared_ptr<engine::openal::OpenAlMixer> mixer_;
    std::unique_ptr<engine::sdl::SdlAudioOutput> output_;  // null when none plays
};

}  // namespace revstand::app
