#include "app/WindowedGame.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <thread>

#include "Assets/Scenes/GameScenes.h"
#include "app/Backends.h"
#include "app/FirstPicture.h"
#include "app/GameBoot.h"
#include "app/ProgramKeys.h"
#include "app/Version.h"
#include "platform/sdl/SdlAudioOutput.h"

namespace revstand::app {

namespace {

// The window's icon in the asset folder, drawn by the art generator.
constexpr const char* kWindowIcon = "icon.png";

double Now() {
    using Seconds = std::chrono::duration<double>;
    return std::chrono::duration_cast<Seconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// REVSTAND_EXIT_AFTER_FRAMES=N: the game says on standard error when its first frame is on the
// screen and closes after N frames, so that a benchmark can time the start and the frame rate.
int FramesBeforeExit() {
    const char* text = std::getenv("REVSTAND_EXIT_AFTER_FRAMES");
    if (!text) return 0;
    const std::string_view digits(text);
    int frames = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), frames);
    return error == std::errc() && end == digits.data() + digits.size() ? frames : 0;
}

// The remembered window, with the command line's size when it names one; null for none.
const engine::sdl::WindowPlacement* RememberedWindow(DesktopPrefs& prefs, const DriverOptions& options,
                                                     bool sizeGiven) {
    if (!prefs.window) return nullptr;
    if (sizeGiven) {
        prefs.window->width = options.screenWidth;
        prefs.window->height = options.screenHeight;
    }
    return &*prefs.window;
}

DriverOptions SizedToWindow(DriverOptions options, const engine::sdl::GameWindow& window) {
    options.screenWidth = window.width();
    options.screenHeight = window.height();
    return options;
}

}  // namespace

WindowedGame::WindowedGame(DriverOptions options, DesktopOptions desktop)
    : folderLock_(LockDataFolder(options.dataDir)),
      desktop_(std::move(desktop)),
      prefs_(DesktopPrefs::Load(desktop_.prefsPath, prefsProblem_)),
      window_(options.screenWidth, options.screenHeight, {"Rev Stand", kAppId},
              RememberedWindow(prefs_, options, desktop_.sizeGiven)),
      input_(window_) {
    engine_ = StartEngine(SizedToWindow(options, window_), false, [this, &options](engine::Engine& engine) {
        engine.log().SetEcho(desktop_.echo);
        if (!prefsProblem_.empty())
            engine.log().Write(prefsProblem_ + "; the window opens as it would the first time", true);
        if (const std::string problem = window_.SetIcon(options.assetDir + "/" + kWindowIcon); !problem.empty())
            engine.log().Write("the window has no icon of its own: " + problem, true);
        audio_ = GameAudio::Open(options.assetDir);
        return DesktopBackend(engine, options.assetDir, *audio_, window_, input_, [this] { RememberPrefs(); });
    });
    // The window shows its first picture at once, while the sound device opens and the first scene
    // is built and started; the engine draws no frame of it before that.
    window_.Show(FirstPicture(window_.width(), window_.height()));
    // The game's log already says when no sound card opens.
    if (desktop_.echo != engine::LogBuffer::Echo::All) engine::sdl::SdlAudioOutput::SilenceAlsa();
    audio_->OpenOutput(*engine_);
    if (prefs_.masterMuted) StartMuted(*engine_, "at the last close");
}

WindowedGame::~WindowedGame() {
    RememberPrefs();
    CloseGame();
    // The scene's sources go while their mixer is still there to fade them.
    engine_.reset();
}

void WindowedGame::Run() {
    double frameStart = Now();
    double deadline = frameStart;
    double lastFrameSeconds = 0;
    const int exitAfter = FramesBeforeExit();
    // The window's events come in each frame's input step; closing it asks the game to end.
    for (int frames = 1; !engine_->quitRequested(); ++frames) {
        engine_->RunFrame(lastFrameSeconds);
        // What the player changes by a key is kept at once, should the game not close cleanly.
        AnswerProgramKeys(*engine_);
        if (exitAfter > 0 && frames == 1) std::fputs("revstand: first frame presented\n", stderr);
        if (frames == exitAfter) {
            std::fputs("revstand: last frame presented\n", stderr);
            return;
        }
        if (!window_.hasVsync()) deadline = WaitForFrameEnd(deadline);
        const double now = Now();
        lastFrameSeconds = now - frameStart;
        frameStart = now;
    }
}

void WindowedGame::RememberPrefs() {
    if (desktop_.prefsPath.empty()) return;
    prefs_.window = window_.placement();
    prefs_.masterMuted = audio_->mixer().masterMuted();
    try {
        prefs_.Save(desktop_.prefsPath);
    } catch (const engine::StorageError& e) {
        engine_->log().Write(std::string("the window's place and the mute could not be kept: ") + e.what(), true);
    }
}

// Frames are due one period apart from a running deadline, so the sleeps' overshoots do not add
// up into a slower rate; a frame that ran late starts the count again from now.
double WindowedGame::WaitForFrameEnd(double previousDeadline) const {
    const int rate = engine_->targetFrameRate > 0 ? engine_->targetFrameRate : 60;
    double deadline = previousDeadline + 1.0 / rate;
    const double now = Now();
    if (deadline < now) return now;
    std::this_thread::sleep_for(std::chrono::duration<double>(deadline - now));
    return deadline;
}

}  // namespace revstand::app
