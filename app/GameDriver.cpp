#include "app/GameDriver.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>
#include <sstream>
#include <stdexcept>

#include "Assets/Scenes/GameScenes.h"
#include "app/Backends.h"
#include "app/GameBoot.h"
#include "app/StateDocument.h"
#include "platform/core/DrawList.h"
#include "platform/core/LogBuffer.h"
#include "platform/core/SpriteLibrary.h"
#include "platform/core/UiTree.h"
#include "platform/posix/NewFile.h"
#include "platform/posix/XdgFolders.h"
#include "platform/sdl/GameWindow.h"
#include "platform/sdl/OffscreenFrame.h"
#include "platform/ui.h"

namespace revstand::app {

namespace {
void PaintScreenshot(engine::sdl::OffscreenFrame& picture) {
    // The pictures asked for in the background are all there first, so that the same script gives
    // the same picture however fast the worker thread is.
    engine::SpriteLibrary::FinishBackgroundDecodes();
    picture.Paint(engine::DrawList::Build(picture.width(), picture.height()));
}

// F12's shot goes into a file of its own, never over an earlier shot of the same second, nor
// through a link planted at its name. Gives the file's name.
std::string SaveScreenshotInPictures(const engine::Engine& engine) {
    engine::sdl::OffscreenFrame picture(engine.options().screenWidth, engine.options().screenHeight);
    PaintScreenshot(picture);
    engine::posix::NewFile file(ScreenshotPathInPictures());
    picture.SavePng(file.stream(), file.path());
    file.Close();
    return file.path();
}

std::string MomentName() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char name[64];
    std::strftime(name, sizeof name, "revstand-%Y%m%d-%H%M%S.png", &local);
    return name;
}
}  // namespace

void SetMasterMuted(GameAudio& audio, bool muted) {
    ALCcontext* previous = audio.mixer().device().MakeCurrent();
    alListenerf(AL_GAIN, muted ? 0.0f : 1.0f);
    if (previous != alcGetCurrentContext()) alcMakeContextCurrent(previous);
}

bool MasterMuted(GameAudio& audio) {
    ALCcontext* previous = audio.mixer().device().MakeCurrent();
    ALfloat gain = 1;
    alGetListenerf(AL_GAIN, &gain);
    if (previous != alcGetCurrentContext()) alcMakeContextCurrent(previous);
    return gain == 0;
}

std::string ScreenshotPathInPictures() {
    const std::string pictures = engine::posix::PicturesFolder();
    if (pictures.empty())
        throw std::runtime_error(
            "there is no pictures folder: neither XDG_PICTURES_DIR, user-dirs.dirs nor HOME names an absolute one");
    const std::filesystem::path folder = std::filesystem::path(pictures) / "Rev Stand";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw std::runtime_error("cannot make " + folder.string() + ": " + error.message());
    return (folder / MomentName()).string();
}

void AnswerProgramKeys(engine::Engine& engine, GameAudio& audio) {
    // An M typed into a code field is a letter of the code.
    if (engine.input().wentDown(engine::Key::M) && !engine::InputField::focused()) {
        const bool muted = !MasterMuted(audio);
        SetMasterMuted(audio, muted);
        engine.log().Write(muted ? "sound muted (M unmutes)" : "sound unmuted");
    }
    if (engine.input().wentDown(engine::Key::F12)) {
        try {
            engine.log().Write("screenshot saved to " + SaveScreenshotInPictures(engine));
        } catch (const std::exception& e) {
            engine.log().Write(std::string("the screenshot could not be saved: ") + e.what(), true);
        }
    }
}

GameDriver::GameDriver(DriverOptions options)
    : options_(std::move(options)), folderLock_(LockDataFolder(options_.dataDir)) {
    engine_ = StartEngine(options_, true, [this](engine::Engine&) {
        audio_ = GameAudio::Open(options_.assetDir);
        return HeadlessBackend(options_.assetDir, *audio_, options_.step, pointer_);
    });
    Frame();  // the first frame builds the scene
}

GameDriver::~GameDriver() {
    CloseGame();
    // The scene's sources go while their mixer is still there to fade them.
    engine_.reset();
}

void GameDriver::Frame() {
    engine_->RunFrame();
    AnswerProgramKeys(*engine_, *audio_);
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
    if (!(frames <= kMostFrames))
        throw std::out_of_range(describe("is more than " + std::to_string(kMostFrames) + " frames"));
    return std::max(0, static_cast<int>(frames));
}

void GameDriver::Wait(double seconds) { Frames(FramesFor(seconds, options_.step)); }

void GameDriver::KeyDown(engine::Key key) { engine_->input().QueueKey(key, true); }

void GameDriver::KeyUp(engine::Key key) { engine_->input().QueueKey(key, false); }

void GameDriver::TapKey(engine::Key key) {
    KeyDown(key);
    Frame();
    KeyUp(key);
}

void GameDriver::SetFocused(bool focused) {
    if (!focused && engine_->focused()) pointer_.QueueUpAll(engine::sdl::GameWindow::kOffScreen);
    engine_->SetFocused(focused);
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

engine::Vec2 GameDriver::FromPicture(engine::Vec2 point) const {
    return {point.x, static_cast<float>(engine_->options().screenHeight) - point.y};
}

void GameDriver::Tap(const std::string& name, int finger) {
    const engine::Vec2 centre = CentreOf(name);
    pointer_.QueueDown(centre, finger);
    Frame();
    pointer_.QueueUp(centre, finger);
    Frame();
}

void GameDriver::Press(const std::string& name, int finger) {
    pointer_.QueueDown(CentreOf(name), finger);
    Frame();
}

void GameDriver::Release(const std::string& name, int finger) {
    pointer_.QueueUp(CentreOf(name), finger);
    Frame();
}

void GameDriver::Exit(const std::string& name, int finger) {
    CentreOf(name);  // the widget must exist, as for the other pointer commands
    pointer_.QueueMove({-1, -1}, finger);
    Frame();
}

void GameDriver::Drag(engine::Vec2 from, engine::Vec2 to, double seconds, int finger) {
    const engine::Vec2 start = FromPicture(from);
    const engine::Vec2 end = FromPicture(to);
    const int steps = std::max(1, FramesFor(seconds, options_.step));  // before the finger goes down
    pointer_.QueueDown(start, finger);
    Frame();
    for (int i = 0; i < steps; ++i) {
        const float t = static_cast<float>(i + 1) / static_cast<float>(steps);
        pointer_.QueueMove(start + (end - start) * t, finger);
        Frame();
    }
    pointer_.QueueUp(end, finger);
    Frame();
}

void GameDriver::Type(const std::string& text) {
    pointer_.QueueText(text);
    Frame();
}

void GameDriver::Screenshot(const std::string& path) {
    const int width = engine_->options().screenWidth;
    const int height = engine_->options().screenHeight;
    if (!picture_ || picture_->width() != width || picture_->height() != height)
        picture_ = std::make_unique<engine::sdl::OffscreenFrame>(width, height);
    PaintScreenshot(*picture_);
    picture_->SavePng(path);
}

engine::Json GameDriver::State() const { return BuildStateDocument(*engine_); }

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
    StopRecording();
    recording_ = std::make_unique<engine::openal::WavWriter>(path, 2, engine::openal::OpenAlDevice::kLoopbackRate,
                                                             engine::openal::WavWriter::Format::Float);
    audio_->mixer().SetOutputTap(
        [writer = recording_.get()](const float* samples, int frames) { writer->Write(samples, frames); });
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
