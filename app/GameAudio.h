// The game's sound output, installed as the mixer and stepped by the engine's frame. Everything is
// mixed on OpenAL Soft's loopback device, whose rendering also limits the master mix, so that the
// window and the headless program hear one mix. In a window an SDL audio device plays it: SDL's
// audio thread renders each block as the sound card asks. With no output to open, the window runs
// silent, each frame rendering its share of samples into nothing; the headless program always
// renders that way, stepped by the fixed game clock so that positions advance exactly with game time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/openal/OpenAlMixer.h"

namespace revstand::app {

class GameAudio {
public:
    // `deviceName` null: the default output.
    static std::unique_ptr<GameAudio> ForWindow(engine::Engine& engine, const std::string& assetDir,
                                                const char* deviceName = nullptr);
    static std::unique_ptr<GameAudio> ForHeadless(engine::Engine& engine, const std::string& assetDir, double step);

    // Closes the output and uninstalls the mixer; from then on the engine's frame mixes nothing.
    ~GameAudio();
    GameAudio(const GameAudio&) = delete;
    GameAudio& operator=(const GameAudio&) = delete;

    engine::openal::OpenAlMixer& mixer() { return *mixer_; }
    // True while an output device plays the mix.
    bool hasOutput() const { return output_ != 0; }

private:
    GameAudio(std::shared_ptr<engine::openal::OpenAlDevice> device, const std::string& assetDir);
    // Opens the output and hands it the device; false when none opens.
    bool OpenOutput(const char* deviceName);
    void CloseOutput();

    std::shared_ptr<engine::openal::OpenAlDevice> device_;
    std::shared_ptr<engine::openal::OpenAlMixer> mixer_;
    std::uint32_t output_ = 0;  // the SDL audio device, 0 when none plays
};

}  // namespace revstand::app
