// The game's sound output, installed as the mixer and stepped by the engine's frame. The real
// game plays on the default output device, or, when none opens, on a loopback device that each
// frame renders its share of samples into nothing; the headless program always uses the loopback
// device, stepped by the fixed game clock so that positions advance exactly with game time.
#pragma once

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

    // Uninstalls the mixer; from then on the engine's frame mixes nothing.
    ~GameAudio();
    GameAudio(const GameAudio&) = delete;
    GameAudio& operator=(const GameAudio&) = delete;

    engine::openal::OpenAlMixer& mixer() { return *mixer_; }

private:
    GameAudio(std::shared_ptr<engine::openal::OpenAlDevice> device, const std::string& assetDir);

    std::shared_ptr<engine::openal::OpenAlMixer> mixer_;
};

}  // namespace revstand::app
