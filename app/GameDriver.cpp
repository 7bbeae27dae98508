#include "app/GameDriver.h"

#include <cmath>
#include <stdexcept>

#include "Assets/Scenes/GameScenes.h"
#include "Assets/Scenes/GameSettings.h"
#include "app/StateDocument.h"
#include "app/Version.h"

namespace revstand::app {

GameDriver::GameDriver(DriverOptions options) : options_(std::move(options)) {
    const std::string settingsPath =
        options_.settingsPath.empty() ? options_.assetDir + "/settings.ini" : options_.settingsPath;

    engine::EngineOptions e;
    e.fixedStep = options_.step;
    e.seed = options_.seed;
    e.dataDir = options_.dataDir;
    e.version = kVersion;
    e.settings = engine::SettingsFile::Load(settingsPath, settings::Required());
    e.screenWidth = options_.screenWidth;
    e.screenHeight = options_.screenHeight;
    e.headless = true;
    e.echoLog = options_.echoLog;
    engine_ = std::make_unique<engine::Engine>(std::move(e));
    audio_ = GameAudio::ForHeadless(*engine_, options_.assetDir, options_.step);

    RegisterGame();
    const std::string scene = options_.scene.empty() ? std::string(FirstScene()) : options_.scene;
    if (!engine_->HasScene(scene)) throw std::runtime_error("no scene named '" + scene + "'");
    engine_->Boot(scene);
    Frame();  // the first frame builds the scene
}

GameDriver::~GameDriver() {
    // The scene's sources go while their mixer is still there to fade them.
    engine_.reset();
}

void GameDriver::Frame() {
    engine_->RunFrame();
    if (trace_.is_open()) WriteTraceLine();
}

void GameDriver::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

void GameDriver::Wait(double seconds) {
    // A hair of tolerance, so that 0.2 s is 12 frames and not 13 (0.2 / (1/60) = 12.000000000000002).
    Frames(static_cast<int>(std::ceil(seconds / options_.step - 1e-6)));
}

void GameDriver::KeyDown(engine::Key key) { engine_->input().QueueKey(key, true); }

void GameDriver::KeyUp(engine::Key key) { engine_->input().QueueKey(key, false); }

void GameDriver::TapKey(engine::Key key) {
    KeyDown(key);
    Frame();
    KeyUp(key);
}

engine::Json GameDriver::State() const { return BuildStateDocument(*engine_); }

void GameDriver::StartTrace(const std::string& path, std::vector<std::string> fields) {
    trace_.close();
    trace_.clear();
    trace_.open(path, std::ios::binary | std::ios::trunc);
    if (!trace_) throw std::runtime_error("cannot write '" + path + "'");
    traceFields_ = std::move(fields);
    for (std::size_t i = 0; i < traceFields_.size(); ++i) trace_ << (i ? "," : "") << traceFields_[i];
    trace_ << '\n';
}

void GameDriver::StartRecording(const std::string& path) {
    StopRecording();
    recording_ = std::make_unique<engine::openal::WavWriter>(path, 2, engine::openal::OpenAlDevice::kLoopbackRate,
                                                             engine::openal::WavWriter::Format::Float);
    audio_->mixer().SetOutputTap([writer = recording_.get()](const float* samples, int frames) {
        writer->Write(samples, frames);
    });
}

void GameDriver::StopRecording() {
    audio_->mixer().SetOutputTap(nullptr);
    recording_.reset();
}

void GameDriver::WriteTraceLine() {
    const engine::Json state = State();
    for (std::size_t i = 0; i < traceFields_.size(); ++i) {
        const engine::Json* value = state.Find(traceFields_[i]);
        std::string cell = value ? value->ScalarText() : "";
        if (cell.find_first_of(",\"\n") != std::string::npos) {
            std::string quoted = "\"";
            for (char c : cell) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
            cell = quoted + "\"";
        }
        trace_ << (i ? "," : "") << cell;
    }
    trace_ << '\n';
    trace_.flush();
}

}  // namespace revstand::app
