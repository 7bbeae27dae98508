// Boots the game on a fixed time step and drives it frame by frame: the headless program's core,
// and the fixture of the scene tests.
#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameAudio.h"
#include "app/GameOptions.h"
#include "app/Json.h"
#include "platform/core/Engine.h"
#include "platform/core/ui/PointerRouter.h"
#include "platform/openal/WavWriter.h"
#include "platform/posix/DataFolderLock.h"

namespace engine::sdl {
class OffscreenFrame;
}

namespace revstand::app {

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
    // The frames that `seconds` of game time take at `step` seconds a frame, for Wait and Drag.
    // Throws std::invalid_argument for a negative or infinite time or one that is not a number,
    // std::out_of_range for more frames than an int holds.
    static int FramesFor(double seconds, double step);
    // Key events take effect in the next frame, as a real key press would.
    void KeyDown(engine::Key key);
    void KeyUp(engine::Key key);
    // Down for one frame, then up.
    void TapKey(engine::Key key);
    // The window losing or getting back the focus, as the window tells it: out of focus the game
    // pauses, and the keys and the fingers held down are let go.
    void SetFocused(bool focused) { engine_->SetFocused(focused); }

    // A finger, numbered from 1, on widgets named by object name or path (the first active match),
    // through the same event path as a touch; each finger is a pointer of its own, so one can hold
    // a widget while another taps. Each takes a frame; a missing object throws std::runtime_error.
    void Tap(const std::string& name, int finger = 1);      // down and up at its centre
    void Press(const std::string& name, int finger = 1);    // down at its centre
    void Release(const std::string& name, int finger = 1);  // up at its centre
    void Exit(const std::string& name, int finger = 1);     // the finger slides off it, out of the screen
    // Down at `from`, moving a step every frame for `seconds`, then up at `to`. Points are screen
    // pixels with the origin top-left, y down, as on a screenshot.
    void Drag(engine::Vec2 from, engine::Vec2 to, double seconds, int finger = 1);
    // Typed into the focused text field, in one frame.
    void Type(const std::string& text);
    // Draws the current frame with the software renderer and writes it as a PNG.
    void Screenshot(const std::string& path);
    engine::PointerRouter& pointer() { return engine_->pointer(); }

    Json State() const;
    // From the next frame on, one CSV line a frame with the named fields of the state document.
    void StartTrace(const std::string& path, std::vector<std::string> fields);
    // From the next frame on, the mix goes to a WAV file: float, 44.1 kHz, stereo.
    void StartRecording(const std::string& path);
    void StopRecording();

    GameAudio& audio() { return *audio_; }

private:
    void Frame();
    void WriteTraceLine();
    engine::Vec2 CentreOf(const std::string& name) const;
    engine::Vec2 FromPicture(engine::Vec2 point) const;  // top-left origin to the engine's bottom-left

    DriverOptions options_;
    std::shared_ptr<engine::posix::DataFolderLock> folderLock_;  // outlives the engine and its last save
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::sdl::OffscreenFrame> picture_;
    std::unique_ptr<GameAudio> audio_;
    std::unique_ptr<engine::openal::WavWriter> recording_;
    std::ofstream trace_;
    std::vector<std::string> traceFields_;
};

}  // namespace revstand::app
