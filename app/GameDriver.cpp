/*
 * Runs the game without a window for scripts, on a fixed clock. Input methods queue key, pointer
 * or text events on the engine, and a frame then lets the game act on them; some run that frame
 * themselves and others leave it to the caller. Frame is the one place here that advances the
 * game, so waiting, dragging and tracing all build on it. Lengths of time become frame counts
 * through FramesFor with the same step the engine was started with. Screenshots, state and traces
 * read the engine between frames, while a recording taps the mixer.
 */
#include "app/GameDriver.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>

#include "Assets/Scenes/GameScenes.h"
#include "app/Backends.h"
#include "app/GameBoot.h"
#include "app/ProgramKeys.h"
#include "app/Screenshots.h"
#include "app/StateDocument.h"
#include "platform/core/ui/UiTree.h"
#include "platform/sdl/OffscreenFrame.h"
#include "platform/ui.h"

namespace revstand::app {

// The data folder is locked before the engine starts, so when another game holds it the
// constructor throws with nothing booted.
GameDriver::GameDriver(DriverOptions options)
    : options_(std::move(options)), folderLock_(LockDataFolder(options_.dataDir)) {
    engine_ = StartEngine(options_, true, [this](engine::Engine& engine) {
        // StartEngine calls this once its engine exists. The audio must be opened first, because
        // the backend is built around it.
        audio_ = GameAudio::Open(options_.assetDir);
        return HeadlessBackend(engine, options_.assetDir, *audio_, options_.step);
    });
    Frame();  // the first frame builds the scene
}

GameDriver::~GameDriver() {
    CloseGame();
    // The scene's sources go while their mixer is still there to fade them.
    engine_.reset();
}

// The trace line comes last, so it shows the state after both the engine's frame and the program
// keys.
void GameDriver::Frame() {
    engine_->RunFrame();
    AnswerProgramKeys(*engine_);
    if (trace_.is_open()) WriteTraceLine();
}

void GameDriver::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

int GameDriver::FramesFor(double seconds, double step) {
    const auto describe = [&](const std::string& what) {
        std::ostringstream text;
        text << seconds << " s at " << step << " s a frame " << what;
        return text.str();
    };
    if (!(seconds >= 0 && step > 0) || !std::isfinite(seconds) || !std::isfinite(step))
        throw std::invalid_argument(describe("is not a length of game time"));
    // A hair of tolerance, so that 0.2 s is 12 frames and not 13 (0.2 / (1/60) = 12.000000000000002).
    const double frames = std::ceil(seconds / step - 1e-6);
    // Checked as a double: converting one that an int cannot hold is undefined, and ran no frames.
    constexpr int kMostFrames = std::numeric_limits<int>::max();
    // Written as a negated test so that an infinite quotient is caught too, such as 1e300 s at
    // 1e-300 s a frame, where both inputs are finite.
    if (!(frames <= kMostFrames))
        throw std::out_of_range(describe("is more than " + std::to_string(kMostFrames) + " frames"));
    return std::max(0, static_cast<int>(frames));
}

// Rounds up to whole frames: at 1/60 s, 0.21 s is 12.6 frames and so runs 13.
void GameDriver::Wait(double seconds) { Frames(FramesFor(seconds, options_.step)); }

void GameDriver::KeyDown(engine::Key key) { engine_->input().QueueKey(key, true); }

void GameDriver::KeyUp(engine::Key key) { engine_->input().QueueKey(key, false); }

// The key is down for one frame. Its release is only queued, and takes effect in the next frame
// the caller runs.
void GameDriver::TapKey(engine::Key key) {
    KeyDown(key);
    Frame();
    KeyUp(key);
}

engine::Vec2 GameDriver::CentreOf(const std::string& name) const {
    // Widgets are laid out when input comes or a frame is drawn; a script asks between frames.
    engine::UiTree::LayOut();
    const engine::GameObject* object = engine_->FindObject(name);
    if (!object) throw std::runtime_error("no active object " + engine::Quoted(name));
    const auto* rectTransform = object->GetComponent<engine::RectTransform>();
    if (!rectTransform) throw std::runtime_error(engine::Quoted(name) + " is not a widget");
    const engine::Rect r = rectTransform->screenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// Picture points count y down from the top, the engine counts it up from the bottom: on a screen
// 1280 high, y 100 becomes 1180.
engine::Vec2 GameDriver::FromPicture(engine::Vec2 point) const {
    return {point.x, static_cast<float>(engine_->options().screenHeight) - point.y};
}

void GameDriver::Tap(const std::string& name, int finger) {
    // Found once and used for both events, so the finger lifts where it landed even if the first
    // frame moves or hides the widget.
    const engine::Vec2 centre = CentreOf(name);
    pointer().QueueDown(centre, finger);
    Frame();
    pointer().QueueUp(centre, finger);
    Frame();
}

void GameDriver::Press(const std::string& name, int finger) {
    pointer().QueueDown(CentreOf(name), finger);
    Frame();
}

// Looks the widget up again, so the finger lifts where the widget is now, and this throws if it is
// no longer active.
void GameDriver::Release(const std::string& name, int finger) {
    pointer().QueueUp(CentreOf(name), finger);
    Frame();
}

// Slides the finger off the screen without lifting it; no release is queued here.
void GameDriver::Exit(const std::string& name, int finger) {
    CentreOf(name);  // the widget must exist, as for the other pointer commands
    pointer().QueueMove(engine::PointerRouter::kOffScreen, finger);
    Frame();
}

// Sends one press, evenly spaced moves and one release, each with its own frame. At 1/60 s a drag
// of 0.2 s makes 12 moves, the first a twelfth of the way and the last exactly on the end point,
// so 14 frames in all. Zero seconds still makes one move, straight to the end.
void GameDriver::Drag(engine::Vec2 from, engine::Vec2 to, double seconds, int finger) {
    const engine::Vec2 start = FromPicture(from);
    const engine::Vec2 end = FromPicture(to);
    const int steps = std::max(1, FramesFor(seconds, options_.step));  // before the finger goes down
    pointer().QueueDown(start, finger);
    Frame();
    for (int i = 0; i < steps; ++i) {
        const float t = static_cast<float>(i + 1) / static_cast<float>(steps);
        pointer().QueueMove(start + (end - start) * t, finger);
        Frame();
    }
    pointer().QueueUp(end, finger);
    Frame();
}

void GameDriver::Type(const std::string& text) {
    pointer().QueueText(text);
    Frame();
}

void GameDriver::Screenshot(const std::string& path) {
    const int width = engine_->options().screenWidth;
    const int height = engine_->options().screenHeight;
    // The frame is kept from one screenshot to the next and made anew only when the screen size
    // differs.
    if (!picture_ || picture_->width() != width || picture_->height() != height)
        picture_ = std::make_unique<engine::sdl::OffscreenFrame>(width, height);
    PaintScreenshot(*picture_);
    picture_->SavePng(path);
}

Json GameDriver::State() const { return BuildStateDocument(*engine_); }

// Ends any trace already running and empties the file at the path. The header row fixes the column
// order that WriteTraceLine follows.
void GameDriver::StartTrace(const std::string& path, std::vector<std::string> fields) {
    trace_.close();
    trace_.clear();
    trace_.open(path, std::ios::binary | std::ios::trunc);
    if (!trace_) throw std::runtime_error("cannot write " + engine::Quoted(path, path.size()));
    traceFields_ = std::move(fields);
    for (std::size_t i = 0; i < traceFields_.size(); ++i) trace_ << (i ? "," : "") << traceFields_[i];
    trace_ << '\n';
}

void GameDriver::StartRecording(const std::string& path) {
    // The old recording is closed before the new file opens, so the same path can be used again.
    StopRecording();
    recording_ = std::make_unique<engine::openal::WavWriter>(path, 2, engine::openal::OpenAlDevice::kLoopbackRate,
                                                             engine::openal::WavWriter::Format::Float);
    audio_->mixer().SetOutputTap(
        [writer = recording_.get()](const float* samples, int frames) { writer->Write(samples, frames); });
}

void GameDriver::StopRecording() {
    // The tap holds a bare pointer to the writer, so it must be taken off the mixer before the
    // writer is destroyed.
    audio_->mixer().SetOutputTap(nullptr);
    recording_.reset();
}

// Writes one row of comma-separated values. A field the state lacks gives an empty cell, which
// keeps later columns in place. A cell with a comma, quote or line break is wrapped in quotes and
// its own quotes are doubled: a"b becomes "a""b".
void GameDriver::WriteTraceLine() {
    const Json state = State();
    for (std::size_t i = 0; i < traceFields_.size(); ++i) {
        const Json* value = state.Find(traceFields_[i]);
        std::string cell = value ? value->ScalarText() : "";
        if (cell.find_first_of(",\"\n") != std::string::npos) {
            std::string quoted = "\"";
            for (char c : cell) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
            cell = quoted + "\"";
        }
        trace_ << (i ? "," : "") << cell;
    }
    trace_ << '\n';
    // Flushed each frame, so the rows up to the last finished frame are handed over even if the
    // run ends abruptly.
    trace_.flush();
}

}  // namespace revstand::app
