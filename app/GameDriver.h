// Boots the game on a fixed time step and drives it frame by frame: the headless program's core,
// and the fixture of the scene tests.
#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/GameAudio.h"
#include "platform/core/Engine.h"
#include "platform/core/Json.h"
#include "platform/openal/WavWriter.h"

namespace revstand::app {

struct DriverOptions {
    std::string scene;        // empty: the game's first scene
    std::string dataDir;      // where the save file goes
    std::string assetDir;     // the build's asset folder
    std::string settingsPath; // empty: settings.ini in assetDir
    std::uint64_t seed = 0;
    double step = 1.0 / 60.0;
    int screenWidth = 540;
    int screenHeight = 960;
    bool echoLog = false;
};

class GameDriver {
public:
    // Throws engine::SettingsError when the settings cannot be used, std::runtime_error when the
    // scene does not exist.
    explicit GameDriver(DriverOptions options);
    ~GameDriver();

    engine::Engine& engine() { return *engine_; }
    double step() const { return options_.step; }

    void Frames(int count);
    // Steps as many frames as `seconds` of game time take (0.2 s at 1/60 s: 12 frames).
    void Wait(double seconds);
    // Key events take effect in the next frame, as a real key press would.
    void KeyDown(engine::Key key);
    void KeyUp(engine::Key key);
    // Down for one frame, then up.
    void TapKey(engine::Key key);

    engine::Json State() const;
    // From the next frame on, one CSV line a frame with the named fields of the state document.
    void StartTrace(const std::string& path, std::vector<std::string> fields);
    // From the next frame on, the mix goes to a WAV file: float, 44.1 kHz, stereo.
    void StartRecording(const std::string& path);
    void StopRecording();

    GameAudio& audio() { return *audio_; }

private:
    void Frame();
    void WriteTraceLine();

    DriverOptions options_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<GameAudio> audio_;
    std::unique_ptr<engine::openal::WavWriter> recording_;
    std::ofstream trace_;
    std::vector<std::string> traceFields_;
};

}  // namespace revstand::app
